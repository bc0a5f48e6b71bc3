#include "runner/platform/wayland/grim_yakalayici.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

namespace vek::wayland {
namespace {

TEST(GrimYakalayici, OlcekIstenenGenisliktenVeMasaustunden) {
  struct {
    int genislik, masaustu;
    const char* olcek;
  } const durumlar[] = {{960, 1920, "0.5000"}, {2560, 1920, "1.0000"}, {960, 2400, "0.4000"},
                        {960, 0, "1.0000"}};
  for (const auto& d : durumlar) {
    const QStringList a = GrimYakalayici::argumanlar(d.genislik, d.masaustu);
    EXPECT_EQ(a, QStringList({"-t", "ppm", "-s", d.olcek, "-"}))
        << d.genislik << " / " << d.masaustu;
  }
}

// What grim writes becomes a JPEG frame no wider than asked for; a grim that fails,
// writes no picture or is missing gives no frame, and the caller hears back each time.
TEST(GrimYakalayici, CiktiKareOlurHataKaresiz) {
  QTemporaryDir klasor;
  const auto betik = [&](const char* ad, const QByteArray& govde) {
    const QString yol = klasor.filePath(ad);
    QFile f(yol);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\n" + govde);
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return yol;
  };
  // A 1200 x 2 grey picture, as grim writes one.
  const QString iyi = betik("iyi", "printf 'P6\\n1200 2\\n255\\n'; head -c 7200 /dev/zero | tr '\\0' '\\200'\n");
  struct {
    QString program;
    QSize beklenen;  // empty: no frame
  } const durumlar[] = {
      {iyi, QSize(960, 2)},
      {betik("hata", "echo 'compositor doesn'\"'\"'t support wlr-screencopy' >&2; exit 1\n"), {}},
      {betik("resim-degil", "echo P6 merhaba\n"), {}},
      {QString(), {}},
      {klasor.filePath("yok"), {}},
  };
  for (const auto& d : durumlar) {
    GrimYakalayici y(d.program, [] { return 1920; });
    std::optional<std::optional<QString>> sonuc;
    y.yakala(960, [&](std::optional<QString> kare) { sonuc = std::move(kare); });
    QElapsedTimer t;
    t.start();
    while (!sonuc && t.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_TRUE(sonuc.has_value()) << d.program.toStdString();
    QSize boyut;
    if (*sonuc) {
      const QImage kare = QImage::fromData(QByteArray::fromBase64((*sonuc)->toLatin1()), "JPEG");
      boyut = kare.size();
    }
    EXPECT_EQ(boyut, d.beklenen) << d.program.toStdString();
  }
}

}  // namespace
}  // namespace vek::wayland
