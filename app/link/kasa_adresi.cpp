#include "kasa_adresi.h"

#include "app/core/json_yardim.h"

#include <QRegularExpression>

#include <algorithm>

namespace vek {

QString kasaHostPort(const QString& adres) {
  static const QRegularExpression sema(QStringLiteral("^[a-zA-Z]+://"));
  static const QRegularExpression port(QStringLiteral(":\\d+$"));
  QString s = adres.trimmed();
  s.remove(sema);
  const qsizetype egik = s.indexOf(u'/');
  if (egik >= 0) s.truncate(egik);
  if (port.match(s).hasMatch()) return s;
  return s + u':' + QString::number(kKasaVarsayilanPort);
}

std::optional<KesifIlani> kesifIlaniCoz(const QByteArray& veri) {
  const auto j = jsonCoz(std::string_view(veri.constData(), static_cast<size_t>(veri.size())));
  if (!j || !j->is_object()) return std::nullopt;
  const auto isaret = j->find("tarvento");
  if (isaret == j->end() || !isaret->is_number() || isaret->get<double>() != 1.0) {
    return std::nullopt;
  }
  return KesifIlani{metinBicimi(*j, "salon")};
}

std::optional<QString> yedekBul(const YedekSecimi& ayar, const BulunanKasalar& kasalar,
                                const std::vector<QString>& reddedenler,
                                const std::vector<QString>& yerelAdresler) {
  if (ayar.kasaAdres.isEmpty()) return std::nullopt;
  auto icinde = [](const std::vector<QString>& v, const QString& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
  };
  std::vector<const std::pair<QString, QString>*> adaylar;
  for (const auto& k : kasalar) {
    if (k.first == ayar.kasaAdres || icinde(reddedenler, k.first)) continue;
    if (!ayar.gevsek && icinde(yerelAdresler, k.first.trimmed())) continue;
    adaylar.push_back(&k);
  }
  if (adaylar.empty()) return std::nullopt;
  if (!ayar.salon.isEmpty()) {
    for (const auto* k : adaylar) {
      if (k->second == ayar.salon) return k->first;
    }
  }
  if (adaylar.size() == 1) return adaylar.front()->first;
  return std::nullopt;
}

}  // namespace vek
