#pragma once

#include <QImage>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <QWidget>

class QApplication;

namespace vek {

class Ayar;
class Saat;
class PencereKontrol;
class EkranBilgisi;
class KesuSahiplik;
class MakineKimligi;
class YerelKilit;
class PcIslemleri;
class OyunBaslatici;
class OturumTemizligi;
class EkranYakalayici;

// Everything the application root hands down to its one screen.
struct VekBaglami {
  Ayar& ayar;
  Saat& saat;
  PencereKontrol& pencere;
  const EkranBilgisi& ekranlar;
  bool bilgisayarMi = false;
  QString makineAdi;  // host name
  QString surum;
  MakineKimligi* makineKimligi = nullptr;
  KesuSahiplik* sahiplik = nullptr;
  std::function<std::optional<QString>()> yeniSurum;  // a newer released version
  std::function<std::optional<QImage>(const QString&)> reklamGorseli;
  YerelKilit* yerelKilit = nullptr;  // null: the key lock that does nothing
  // Host operations; null: the ones that do nothing.
  PcIslemleri* pc = nullptr;
  OyunBaslatici* oyunBaslatici = nullptr;
  OturumTemizligi* temizlik = nullptr;
  std::function<std::unique_ptr<EkranYakalayici>()> yakalayiciYap;
  std::function<void()> tikte;  // at every tick of the controller's one-second clock
  // Dialogs open inside the main window: the platform shows no other window of the
  // client above the lock (Wayland's session lock shows only its own surfaces).
  bool dialoglarIcerde = false;
};

// The application root: applies the theme and builds the main screen.
class VekApp {
 public:
  static void temaUygula(QApplication& uygulama);
  static QWidget* anaEkranYap(VekBaglami baglam, QWidget* ebeveyn);
};

}  // namespace vek
