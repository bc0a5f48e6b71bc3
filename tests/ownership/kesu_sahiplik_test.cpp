// The ownership service client against a real HTTPS server on 127.0.0.1.
#include "app/ownership/kesu_sahiplik.h"

#include "app/core/ayar.h"
#include "tests/cloud/yerel_https.h"
#include "tests/destek/manuel_saat.h"
#include "tests/destek/sahte_kasa.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <optional>

namespace vek {
namespace {

using test::bekle;
using test::HttpCevabi;
using test::HttpIstegi;
using test::YerelHttps;

constexpr int kBekleMs = 10000;

class KesuSahiplikTest : public ::testing::Test {
 protected:
  // A client for this server, trusting the test CA like a build with VEK_EK_CA.
  std::unique_ptr<KesuSahiplik> istemci(const YerelHttps& sunucu) {
    auto k = std::make_unique<KesuSahiplik>(sunucu.taban(), saat_, &ayar_);
    k->sslAyarla(sunucu.ayar().sslYapilandirmasi());
    return k;
  }
  void sor(KesuSahiplik& k) {
    sonuc_.reset();
    cevaplandi_ = false;
    k.sor(QStringLiteral("M:abc"), QStringLiteral("anahtar-1"), Json{{"cpu", "x"}},
          [this](std::optional<Json> c) {
            EXPECT_FALSE(cevaplandi_) << "answered twice";
            cevaplandi_ = true;
            sonuc_ = std::move(c);
          });
  }
  static void olaylar() {
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
  }
  QString gunluk() const {
    QFile f(ayar_.gunlukDosyasi());
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
  }

  QTemporaryDir klasor_;
  test::ManuelSaat saat_;
  Ayar ayar_ = Ayar::oku(AyarOrtami{klasor_.path(), QStringLiteral("masa-1"), &saat_});
  std::optional<Json> sonuc_;
  bool cevaplandi_ = false;
};

TEST_F(KesuSahiplikTest, IstekVeCevaplar) {
  YerelHttps sunucu;
  auto k = istemci(sunucu);
  struct Durum {
    int durum;
    QByteArray govde;
    bool nesne;  // an answer object comes back
  } const durumlar[] = {
      {200, R"({"durum":"sahipsiz"})", true},
      {200, R"(["sahipsiz"])", false},
      {200, R"({"durum":)", false},
      {200, "", false},
      {404, R"({"durum":"sahipsiz"})", false},
      {500, "bozuk", false},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.durum);
    SCOPED_TRACE(d.govde.toStdString());
    sunucu.istekler.clear();
    sunucu.cevap = [&](const HttpIstegi&) { return HttpCevabi{d.durum, d.govde}; };
    sor(*k);
    ASSERT_TRUE(bekle([&] { return cevaplandi_; }, kBekleMs));
    EXPECT_EQ(sonuc_.has_value(), d.nesne);
    if (d.nesne) EXPECT_EQ(sonuc_->value("durum", ""), "sahipsiz");
    ASSERT_EQ(sunucu.istekler.size(), 1u);
    const HttpIstegi& istek = sunucu.istekler.front();
    EXPECT_EQ(istek.yontem, "POST");
    EXPECT_EQ(istek.yol, "/api/kesu-makine");
    EXPECT_TRUE(istek.basliklar.value("content-type").startsWith("application/json"));
    const auto govde = jsonCoz(istek.govde.toStdString());
    ASSERT_TRUE(govde);
    EXPECT_EQ(*govde, (Json{{"islem", "vek"},
                            {"mk", "M:abc"},
                            {"anahtar", "anahtar-1"},
                            {"ozellik", {{"cpu", "x"}}}}));
  }
  // Other statuses are written to the connection log with their body.
  EXPECT_TRUE(gunluk().contains(QStringLiteral("KESU sahiplik sorusu: 500 bozuk"))) << gunluk().toStdString();
  EXPECT_TRUE(gunluk().contains(QStringLiteral("KESU sahiplik sorusu: 404")));
}

// A failing service is logged once per change of status, with the start of its body on
// one line, and the connection events written before stay in the log.
TEST_F(KesuSahiplikTest, HataDurumuDegistikceBirKezKisaca) {
  YerelHttps sunucu;
  auto k = istemci(sunucu);
  ayar_.gunluk(QStringLiteral("bağlandı 192.168.1.20"));
  QByteArray html =
      "<!DOCTYPE html>\r\n<html>\n<head><title>503 Service Unavailable</title></head>\n";
  while (html.size() < 6000) html += "<p>\tbakım çalışması sürüyor, lütfen sonra deneyin</p>\n";
  const struct {
    int durum;
    QByteArray govde;
    int tekrar;
    int satirlar;  // failure lines in the log afterwards
  } adimlar[] = {
      {503, html, 40, 1}, {500, "bozuk", 3, 2},
      {503, html, 3, 3},  {200, R"({"durum":"sahipsiz"})", 1, 3},
      {503, html, 3, 4},
  };
  for (const auto& a : adimlar) {
    SCOPED_TRACE(a.durum);
    sunucu.cevap = [&](const HttpIstegi&) { return HttpCevabi{a.durum, a.govde}; };
    for (int i = 0; i < a.tekrar; ++i) {
      sor(*k);
      ASSERT_TRUE(bekle([&] { return cevaplandi_; }, kBekleMs));
    }
    EXPECT_EQ(gunluk().count(QStringLiteral("KESU sahiplik sorusu: ")), a.satirlar);
  }
  const QStringList satirlar = gunluk().split(u'\n', Qt::SkipEmptyParts);
  ASSERT_EQ(satirlar.size(), 5);
  EXPECT_TRUE(satirlar[0].endsWith(QStringLiteral(" bağlandı 192.168.1.20")));
  const QString ilk = satirlar[1].section(u' ', 1);
  EXPECT_TRUE(ilk.startsWith(QStringLiteral(
      "KESU sahiplik sorusu: 503 <!DOCTYPE html> <html> <head><title>503 Service Unavailable")))
      << ilk.toStdString();
  EXPECT_LE(ilk.size(), 240);
  EXPECT_TRUE(ilk.endsWith(u'…'));
  EXPECT_EQ(satirlar[2].section(u' ', 1), QStringLiteral("KESU sahiplik sorusu: 500 bozuk"));
}

// As the cloud client: HTTP/1.1 even where the server offers HTTP/2 (there Qt never
// says the request went out, so the answer limit would not start), and an answer over
// 64 KiB is no answer.
TEST_F(KesuSahiplikTest, Http11VeGovdeSiniri) {
  YerelHttps sunucu;
  sunucu.alpnSun({"h2", "http/1.1"});
  auto k = istemci(sunucu);
  const QByteArray nesne = R"({"durum":"sahipsiz"})";
  const struct {
    qsizetype boy;
    bool cevap;
  } durumlar[] = {
      {nesne.size(), true},
      {KesuSahiplik::kEnFazlaGovde, true},
      {KesuSahiplik::kEnFazlaGovde + 1, false},
      {8 << 20, false},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.boy);
    sunucu.anlasilanlar.clear();
    sunucu.cevap = [&](const HttpIstegi&) {
      return HttpCevabi{200, nesne + QByteArray(d.boy - nesne.size(), ' ')};
    };
    sor(*k);
    ASSERT_TRUE(bekle([&] { return !sunucu.anlasilanlar.empty(); }, kBekleMs));
    EXPECT_NE(sunucu.anlasilanlar.front(), "h2");
    ASSERT_TRUE(bekle([&] { return cevaplandi_; }, kBekleMs));
    EXPECT_EQ(sonuc_.has_value(), d.cevap);
  }
}

TEST_F(KesuSahiplikTest, GuvenilmeyenSertifikadaSorulmaz) {
  YerelHttps sunucu(YerelHttps::Kip::yabanci);
  sunucu.cevap = [](const HttpIstegi&) { return HttpCevabi{200, R"({"durum":"calinti"})"}; };
  auto k = istemci(sunucu);
  sor(*k);
  ASSERT_TRUE(bekle([&] { return cevaplandi_; }, kBekleMs));
  EXPECT_FALSE(sonuc_);
  EXPECT_GE(sunucu.baglantilar, 1);
  EXPECT_TRUE(sunucu.istekler.empty());
}

// Connecting has 8 s; once the request is out, the answer has 12 s of its own.
TEST_F(KesuSahiplikTest, ZamanSinirlari) {
  {
    YerelHttps sunucu(YerelHttps::Kip::sessizTcp);
    auto k = istemci(sunucu);
    sor(*k);
    ASSERT_TRUE(bekle([&] { return sunucu.baglantilar == 1; }, kBekleMs));
    saat_.ilerle(KesuSahiplik::kBaglantiSiniriMs - 1);
    olaylar();
    EXPECT_FALSE(cevaplandi_);
    saat_.ilerle(1);
    ASSERT_TRUE(bekle([&] { return cevaplandi_; }));
    EXPECT_FALSE(sonuc_);
  }
  {
    YerelHttps sunucu;
    sunucu.cevap = [](const HttpIstegi&) { return HttpCevabi{.sessiz = true}; };
    auto k = istemci(sunucu);
    sor(*k);
    ASSERT_TRUE(bekle([&] { return sunucu.istekler.size() == 1; }, kBekleMs));
    olaylar();
    saat_.ilerle(KesuSahiplik::kCevapSiniriMs - 1);  // past the connect limit: no longer counts
    olaylar();
    EXPECT_FALSE(cevaplandi_);
    saat_.ilerle(1);
    ASSERT_TRUE(bekle([&] { return cevaplandi_; }));
    EXPECT_FALSE(sonuc_);
  }
}

// A client destroyed before its request left never answers.
TEST_F(KesuSahiplikTest, GitmedenSilinenIstemciCevaplamaz) {
  YerelHttps sunucu;
  sunucu.cevap = [](const HttpIstegi&) { return HttpCevabi{200, R"({"durum":"sahipsiz"})"}; };
  auto k = istemci(sunucu);
  sor(*k);
  k.reset();
  olaylar();
  saat_.ilerle(KesuSahiplik::kBaglantiSiniriMs);
  olaylar();
  EXPECT_FALSE(cevaplandi_);
  EXPECT_TRUE(sunucu.istekler.empty());
}

}  // namespace
}  // namespace vek
