#include "kesu_sahiplik.h"

#include <QByteArray>
#include <QRandomGenerator>

#include <array>

namespace vek {

QString KesuSahiplik::yeniAnahtar() {
  std::array<quint32, 8> kelimeler{};
  QRandomGenerator::system()->fillRange(kelimeler.data(), kelimeler.size());
  const QByteArray ham(reinterpret_cast<const char*>(kelimeler.data()), sizeof(kelimeler));
  return QString::fromLatin1(
      ham.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

}  // namespace vek
