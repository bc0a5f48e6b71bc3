#include "app/link/kasa_adresi.h"

#include <gtest/gtest.h>

namespace vek {
namespace {

TEST(KasaAdresi, HostPortTablosu) {
  const std::pair<const char*, const char*> durumlar[] = {
      {"192.168.1.20", "192.168.1.20:47800"},
      {"ws://192.168.1.20:5000/kesu", "192.168.1.20:5000"},
      {"  kasa.local/x  ", "kasa.local:47800"},
      {"Ws://h", "h:47800"},
      {"fe80::1", "fe80::1"},  // ends in digits: taken as carrying a port
      {"h:", "h::47800"},
      {"", ":47800"},
  };
  for (const auto& [girdi, beklenen] : durumlar) {
    EXPECT_EQ(kasaHostPort(QString::fromUtf8(girdi)), QString::fromUtf8(beklenen)) << girdi;
  }
}

TEST(KasaAdresi, KesifIlaniYalnizcaSayi1Ile) {
  const std::pair<const char*, std::optional<const char*>> durumlar[] = {
      {R"({"tarvento":1,"salon":"X"})", "X"},
      {R"({"tarvento":1.0})", ""},
      {R"({"tarvento":1,"salon":7})", "7"},
      {R"({"tarvento":"1"})", std::nullopt},
      {R"({"tarvento":true})", std::nullopt},
      {R"({"tarvento":2})", std::nullopt},
      {R"([1])", std::nullopt},
      {"\xff\xfe", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [girdi, salon] : durumlar) {
    const auto d = kesifIlaniCoz(QByteArray(girdi));
    ASSERT_EQ(d.has_value(), salon.has_value()) << girdi;
    if (d) EXPECT_EQ(d->salon, QString::fromUtf8(*salon));
  }
}

TEST(KasaAdresi, YedekSecimi) {
  const BulunanKasalar bc = {{"10.0.0.2", "X"}, {"10.0.0.3", "Y"}};
  const std::vector<QString> yok, yerel{"127.0.0.1", "10.0.0.9"};
  EXPECT_EQ(yedekBul({"10.0.0.1", "Y", false}, bc, yok, yerel), "10.0.0.3");
  EXPECT_EQ(yedekBul({"10.0.0.1", "", false}, bc, yok, yerel), std::nullopt);  // two, no salon
  EXPECT_EQ(yedekBul({"10.0.0.1", "Z", false}, {bc[0]}, yok, yerel), "10.0.0.2");
  EXPECT_EQ(yedekBul({"", "X", false}, bc, yok, yerel), std::nullopt);  // nothing saved
  EXPECT_EQ(yedekBul({"10.0.0.1", "X", false}, bc, {"10.0.0.2"}, yerel), "10.0.0.3");
  // The seat's own addresses only with the loose lock.
  const BulunanKasalar yerelde = {{"127.0.0.1", "X"}, {"10.0.0.9", "X"}};
  EXPECT_EQ(yedekBul({"10.0.0.1", "X", false}, yerelde, yok, yerel), std::nullopt);
  EXPECT_EQ(yedekBul({"10.0.0.1", "X", true}, yerelde, yok, yerel), "127.0.0.1");
  // A saved address with a port is another text than the heard one.
  EXPECT_EQ(yedekBul({"10.0.0.2:47800", "", false}, {bc[0]}, yok, yerel), "10.0.0.2");
}

}  // namespace
}  // namespace vek
