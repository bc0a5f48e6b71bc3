#pragma once

#include "app/controller/ana_ekran_state.h"
#include "tests/destek/manuel_saat.h"
#include "tests/destek/sahte_kasa.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vek::test {

// A controller with its own settings folder, a manual clock and a fake cashier.
class DenetleyiciDuzenegi : public ::testing::Test {
 protected:
  void SetUp() override {
    ortam_.destekKlasoru = tmp_.path();
    ortam_.makineAdi = QStringLiteral("masa-1");
    ortam_.saat = &saat_;
    ayar_ = Ayar::oku(ortam_);
  }
  void TearDown() override {
    if (s_) s_->bitir();
  }

  // Builds and starts the controller; `hazirla` may change the services first.
  void baslat(const std::function<void(AnaEkranHizmetleri&)>& hazirla = {}) {
    AnaEkranHizmetleri h;
    h.ayar = &ayar_;
    h.saat = &saat_;
    h.makineAdi = QStringLiteral("masa-1");
    h.surum = QStringLiteral("1.2.3");
    h.kesifPortu = 0;  // any free port
    h.makineKimligi = [this] { return makineKimligi_; };
    h.arayuzAdresleri = [] { return QStringList{QStringLiteral("10.9.9.9")}; };
    h.yerelKilit = &kilit_;
    if (hazirla) hazirla(h);
    s_ = std::make_unique<AnaEkranState>(std::move(h));
    QObject::connect(s_.get(), &AnaEkranState::degisti, [this] { ++cizim_; });
    s_->baslat();
  }
  void kodlaEslestir(const QString& adres) {
    ayar_.kod = QStringLiteral("123456");
    ayar_.kasaAdres = adres;
  }
  // Connected and greeted.
  void bagla() {
    kodlaEslestir(kasa_.adres());
    baslat();
    ASSERT_TRUE(bekle([&] { return !kasa_.tipi("merhaba").empty(); }));
  }
  void durumGonder(Json kayit) {
    kayit["tip"] = "durum";
    const auto once = cizim_;
    kasa_.gonder(kayit);
    ASSERT_TRUE(bekle([&] { return cizim_ > once && s_->oturum().durum(); }));
  }
  QStringList gunluk() const {
    QFile f(tmp_.path() + "/tarvento_vek/baglanti.log");
    if (!f.open(QIODevice::ReadOnly)) return {};
    QStringList satirlar;
    for (const QString& s : QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
      satirlar << s.section(u' ', 1);  // without the time stamp
    }
    return satirlar;
  }
  void ilerle(std::int64_t ms) {
    saat_.ilerle(ms);
    QCoreApplication::processEvents();
  }

  QTemporaryDir tmp_;
  ManuelSaat saat_;
  AyarOrtami ortam_;
  Ayar ayar_;
  SahteKasa kasa_;
  YerelKilit kilit_;
  QString makineKimligi_;
  std::unique_ptr<AnaEkranState> s_;
  int cizim_ = 0;
};

}  // namespace vek::test
