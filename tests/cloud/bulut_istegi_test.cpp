/*
 * Runs single cloud reads against an HTTPS server living in the test process and pins how each one
 * ends. A fixture test starts a request, spins the event loop until the callback fills `sonuc_` or
 * the server has seen enough, then checks the outcome: statuses 200, 404 and 500 are answers,
 * while a refused certificate, an oversized body or an expired limit is a network error. Limits
 * follow the manual clock and expire only when a test advances it; socket traffic runs in real
 * time.
 */
#include "app/cloud/bulut_istegi.h"

#include "tests/cloud/yerel_https.h"
#include "tests/destek/manuel_saat.h"
#include "tests/destek/sahte_kasa.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QPointer>

#include <optional>

namespace vek {
namespace {

using test::bekle;
using test::HttpCevabi;
using test::HttpIstegi;
using test::YerelHttps;

constexpr int kBekleMs = 10000;

class BulutIstegiTest : public ::testing::Test {
 protected:
  // Returns a QPointer because the request deletes itself after answering, so a test can watch it
  // turn null instead of holding a dangling pointer.
  QPointer<BulutIstegi> gonder(const BulutAyari& ayar, BulutIstekTanimi tanim) {
    return BulutIstegi::gonder(&sahip_, saat_, ayar, std::move(tanim),
                               [this](const BulutYaniti& y) { sonuc_ = y; });
  }
  BulutIstekTanimi belge(const BulutAyari& ayar) {
    BulutIstekTanimi t;
    t.adres = ayar.belgeAdresi(QStringLiteral("ayar/reklamlar"));
    return t;
  }
  // Lets queued work run without moving the seat clock.
  static void olaylar() {
    // Several passes, since handling one event may queue another; tests call this before asserting
    // that nothing happened.
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
  }

  // Declared before `sahip_` and therefore destroyed after it: requests owned by `sahip_` go while
  // their clock still exists.
  test::ManuelSaat saat_;
  QObject sahip_;
  std::optional<BulutYaniti> sonuc_;
};

TEST_F(BulutIstegiTest, YanitlarDurumuVeGovdesiyleGelir) {
  YerelHttps sunucu;
  struct Durum {
    int durum;
    QByteArray govde;
  } const durumlar[] = {{200, R"({"fields":{}})"}, {404, R"({"error":{}})"}, {500, "x"}};
  for (const Durum& d : durumlar) {
    // Without this reset the wait below would succeed at once on the previous row's answer.
    sonuc_.reset();
    sunucu.istekler.clear();
    sunucu.cevap = [&](const HttpIstegi&) { return HttpCevabi{d.durum, d.govde}; };
    gonder(sunucu.ayar(), belge(sunucu.ayar()));
    ASSERT_TRUE(bekle([&] { return sonuc_.has_value(); }, kBekleMs)) << d.durum;
    EXPECT_FALSE(sonuc_->agHatasi) << d.durum;
    EXPECT_EQ(sonuc_->durum, d.durum);
    EXPECT_EQ(sonuc_->govde, d.govde);
    ASSERT_EQ(sunucu.istekler.size(), 1u);
    const HttpIstegi& istek = sunucu.istekler.front();
    EXPECT_EQ(istek.yontem, "GET");
    EXPECT_EQ(istek.yol, "/v1/projects/deneme/databases/(default)/documents/ayar/reklamlar");
    EXPECT_FALSE(istek.basliklar.contains("authorization"));
  }
}

TEST_F(BulutIstegiTest, GovdesiSiniriAsanYanitAgHatasidir) {
  YerelHttps sunucu;
  sunucu.cevap = [](const HttpIstegi&) { return HttpCevabi{200, QByteArray(4096, 'a')}; };
  BulutIstekTanimi t = belge(sunucu.ayar());
  t.enFazlaGovde = 100;
  gonder(sunucu.ayar(), t);
  ASSERT_TRUE(bekle([&] { return sonuc_.has_value(); }, kBekleMs));
  EXPECT_TRUE(sonuc_->agHatasi);
  // The 4096 bytes exceed the limit of 100, and the body is dropped whole rather than cut to 100.
  EXPECT_TRUE(sonuc_->govde.isEmpty());
}

TEST_F(BulutIstegiTest, GuvenilmeyenSertifikaReddedilir) {
  YerelHttps sunucu(YerelHttps::Kip::yabanci);
  sunucu.cevap = [](const HttpIstegi&) { return HttpCevabi{200, "{}"}; };
  const BulutAyari ayar = sunucu.ayar();
  gonder(ayar, belge(ayar));
  ASSERT_TRUE(bekle([&] { return sonuc_.has_value(); }, kBekleMs));
  EXPECT_TRUE(sonuc_->agHatasi);
  EXPECT_GE(sunucu.baglantilar, 1);  // it did reach the server, and stopped at the handshake
  EXPECT_TRUE(sunucu.istekler.empty());
}

TEST_F(BulutIstegiTest, VerilenSslYapilandirmasiDogrulamayiKapatamaz) {
  YerelHttps sunucu(YerelHttps::Kip::yabanci);
  BulutAyari ayar = sunucu.ayar();
  QSslConfiguration gevsek = QSslConfiguration::defaultConfiguration();
  // If this setting got through, the foreign certificate would be accepted and the request would
  // show up in `sunucu.istekler`.
  gevsek.setPeerVerifyMode(QSslSocket::VerifyNone);
  ayar.ssl = gevsek;
  gonder(ayar, belge(ayar));
  ASSERT_TRUE(bekle([&] { return sonuc_.has_value(); }, kBekleMs));
  EXPECT_TRUE(sonuc_->agHatasi);
  EXPECT_TRUE(sunucu.istekler.empty());
}

TEST_F(BulutIstegiTest, BaglantiSinirindaVazgecer) {
  YerelHttps sunucu(YerelHttps::Kip::sessizTcp);  // never completes the TLS handshake
  const BulutAyari ayar = sunucu.ayar();
  auto istek = gonder(ayar, belge(ayar));
  // The clock moves only once the server has the connection, so the limit is measured on a
  // handshake that is really stuck.
  ASSERT_TRUE(bekle([&] { return sunucu.baglantilar == 1; }, kBekleMs));
  saat_.ilerle(ayar.baglantiMs - 1);
  olaylar();
  EXPECT_FALSE(sonuc_.has_value());
  ASSERT_TRUE(istek);
  EXPECT_EQ(istek->asama(), BulutIstegi::Asama::baglanti);
  saat_.ilerle(1);
  ASSERT_TRUE(bekle([&] { return sonuc_.has_value(); }));
  EXPECT_TRUE(sonuc_->agHatasi);
  EXPECT_TRUE(bekle([&] { return istek.isNull(); }));  // gone after its answer
}

TEST_F(BulutIstegiTest, YanitSiniriIstekGittiktenSonraSayilir) {
  YerelHttps sunucu;
  sunucu.cevap = [](const HttpIstegi&) { return HttpCevabi{.sessiz = true}; };
  const BulutAyari ayar = sunucu.ayar();
  auto istek = gonder(ayar, belge(ayar));
  ASSERT_TRUE(
      bekle([&] { return istek && istek->asama() == BulutIstegi::Asama::yanit; }, kBekleMs));
  // Entering the answer phase and arriving at the server are separate events, so both are awaited.
  ASSERT_TRUE(bekle([&] { return sunucu.istekler.size() == 1; }, kBekleMs));
  // Past the connect limit: that one no longer counts.
  saat_.ilerle(ayar.yanitMs - 1);
  olaylar();
  EXPECT_FALSE(sonuc_.has_value());
  ASSERT_TRUE(istek);
  EXPECT_EQ(istek->asama(), BulutIstegi::Asama::yanit);
  saat_.ilerle(1);
  ASSERT_TRUE(bekle([&] { return sonuc_.has_value(); }));
  EXPECT_TRUE(sonuc_->agHatasi);
}

TEST_F(BulutIstegiTest, SahibiGidinceSessizceIptalOlur) {
  YerelHttps sunucu;
  sunucu.cevap = [](const HttpIstegi&) { return HttpCevabi{.sessiz = true}; };
  const BulutAyari ayar = sunucu.ayar();
  bool cagrildi = false;
  auto* sahip = new QObject;
  QPointer<BulutIstegi> istek = BulutIstegi::gonder(sahip, saat_, ayar, belge(ayar),
                                                    [&](const BulutYaniti&) { cagrildi = true; });
  ASSERT_TRUE(bekle([&] { return sunucu.istekler.size() == 1; }, kBekleMs));
  delete sahip;
  // Null right after the delete, with no turn of the event loop: the request dies together with
  // its owner.
  EXPECT_TRUE(istek.isNull());
  // Covers both limits in one step, so a timer left over from either phase would fire here.
  saat_.ilerle(ayar.baglantiMs + ayar.yanitMs);
  olaylar();
  EXPECT_FALSE(cagrildi);
  EXPECT_EQ(saat_.bekleyenSayisi(), 0u);
}

TEST(BulutAyari, VarsayilanYapiAyarlarindanGelir) {
  const BulutAyari a = BulutAyari::varsayilan();
  EXPECT_EQ(a.taban.scheme(), QStringLiteral("https"));
  EXPECT_FALSE(a.proje.isEmpty());
  EXPECT_EQ(a.baglantiMs, 10000);
  EXPECT_EQ(a.yanitMs, 20000);
  EXPECT_EQ(a.sslYapilandirmasi().peerVerifyMode(), QSslSocket::VerifyPeer);
  EXPECT_TRUE(a.belgeAdresi(QStringLiteral("ayar/surumler"))
                  .path()
                  .endsWith(QStringLiteral("/databases/(default)/documents/ayar/surumler")));
}

}  // namespace
}  // namespace vek
