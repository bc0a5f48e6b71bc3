#pragma once

#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace vek {

inline constexpr quint16 kKasaVarsayilanPort = 47800;
inline constexpr quint16 kKesifPortu = 47801;

// Address text to "host:port": trims, drops one scheme and any path, and adds the
// default port unless the text already ends in ":digits".
QString kasaHostPort(const QString& adres);

// The cashiers heard on the network, in first-heard order: sender address to salon.
using BulunanKasalar = std::vector<std::pair<QString, QString>>;

// A cashier's discovery datagram (not its announcement text, "duyuru").
struct KesifIlani {
  QString salon;
};

// A discovery datagram: a UTF-8 JSON object whose "tarvento" equals 1. None for
// anything else; never throws.
std::optional<KesifIlani> kesifIlaniCoz(const QByteArray& veri);

struct YedekSecimi {
  QString kasaAdres;  // the saved address
  QString salon;      // the saved salon name
  bool gevsek = false;
};

// Another heard cashier to try when the saved one keeps failing.
std::optional<QString> yedekBul(const YedekSecimi& ayar, const BulunanKasalar& kasalar,
                                const std::vector<QString>& reddedenler,
                                const std::vector<QString>& yerelAdresler);

}  // namespace vek
