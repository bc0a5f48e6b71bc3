#include "yetkili_kontrolu.h"

#include "app/core/ayar.h"
#include "app/link/kasa_mesajlari.h"

namespace vek {

YetkiliKontrolu::YetkiliKontrolu(Ayar& ayar, Saat& saat, std::function<bool()> bagli,
                                 std::function<void(const Json&)> gonder)
    : ayar_(ayar),
      saat_(saat),
      bagli_(std::move(bagli)),
      gonder_(std::move(gonder)),
      yetkiliDenemeleri_(saat, YetkiliDenemeleri::dosyaYolu(ayar)) {}

YetkiliKontrolu::~YetkiliKontrolu() = default;

void YetkiliKontrolu::yetkiliDene(const QString& islem, const QString& kod,
                                  std::function<void(std::optional<QString>)> sonuc) {
  // One count and one lockout for both ways in, taken before anything else: while
  // locked out the code is not looked at and nothing goes to the cashier.
  YetkiliDenemeleri& d = yetkiliDenemeleri_;
  if (auto yasak = d.yasakMetni()) {
    sonuc(std::move(yasak));
    return;
  }
  if (!bagli_()) {
    // Offline the code is the pairing code a cashier last accepted on this seat. A code
    // saved on the setup screen counts only once accepted. A rented seat has no code of
    // its own: a tag kept from before the rental (files of older builds kept it) opens
    // nothing.
    if (ayar_.tamam() && ayar_.kiraAnahtar.isEmpty() && ayar_.kasaninOnayladigiKod(kod)) {
      d.basarili();
      sonuc(std::nullopt);
      return;
    }
    d.basarisiz();
    sonuc(QStringLiteral("Kod yanlış."));
    return;
  }

  // Online the try counts before the PIN leaves, so one the cashier never answers (or
  // answers after the time-out) counts too; only an accepted PIN clears the count.
  d.basarisiz();
  auto bekleyen = std::make_shared<BekleyenCevap>();
  std::weak_ptr<bool> canli = canli_;
  bekleyen->cevapla = [this, canli, sonuc = std::move(sonuc)](std::optional<QString> hata) {
    if (!hata && !canli.expired()) yetkiliDenemeleri_.basarili();
    sonuc(std::move(hata));
  };
  yetkiliCevap_ = bekleyen;
  gonder_(mesajlar::yetkili(islem, tuz_.value_or(QString()), kod));
  std::weak_ptr<BekleyenCevap> zayif = bekleyen;
  saat_.birKez(5000, [canli, zayif] {
    auto b = zayif.lock();
    if (canli.expired() || !b || b->cevaplandi) return;
    b->cevaplandi = true;  // a late answer finds it answered
    b->cevapla(QStringLiteral("Kasa cevap vermedi. Yeniden deneyin."));
  });
}

void YetkiliKontrolu::cevapGeldi(const protokol::YetkiliSonuc& m) {
  const auto bekleyen = std::move(yetkiliCevap_);
  yetkiliCevap_.reset();
  if (!bekleyen || bekleyen->cevaplandi) return;
  bekleyen->cevaplandi = true;
  if (m.ok) {
    bekleyen->cevapla(std::nullopt);
  } else {
    bekleyen->cevapla(m.mesaj.value_or(QStringLiteral("Şifre yanlış.")));
  }
}

}  // namespace vek
