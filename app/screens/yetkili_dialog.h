#pragma once

#include "app/controller/arayuz_istekleri.h"

#include <QDialog>

#include <functional>
#include <optional>

namespace vek {

class AcikGirdi;
class AkanEtiket;
class Dugme;

// The staff dialog: staff type the cashier's administrator PIN (offline: this seat's
// pairing code) and choose the settings, the desktop for maintenance or closing the
// client. It decides nothing itself: each choice runs the check it is given, and an
// accepted check finishes the dialog with the action name of the button that started
// it; closing it gives none. Shown with open(), never exec(): the event loop keeps
// running the seat while staff type.
class YetkiliDialog : public QDialog {
  Q_OBJECT
 public:
  using Sonuc = std::function<void(std::optional<QString> islem)>;

  // `sonuc` is called exactly once: with the accepted action, or none when closed.
  YetkiliDialog(bool bagli, bool bilgisayarMi, std::optional<QString> yeniSurum,
                ArayuzIstekleri::Dene dene, Sonuc sonuc, QWidget* ebeveyn = nullptr);
  ~YetkiliDialog() override;

  // Builds the dialog over `ebeveyn`, opens it and lets it delete itself once closed.
  // `icerde`: drawn inside `ebeveyn`'s window instead of a window of its own, over a
  // veil that keeps the clicks from the screen below.
  static YetkiliDialog* ac(QWidget* ebeveyn, bool bagli, bool bilgisayarMi,
                           std::optional<QString> yeniSurum, ArayuzIstekleri::Dene dene,
                           Sonuc sonuc, bool icerde = false);

  bool bekliyor() const { return bekliyor_; }
  const std::optional<QString>& hata() const { return hata_; }

 public slots:
  void done(int sonuc) override;

 protected:
  void showEvent(QShowEvent* olay) override;
  void paintEvent(QPaintEvent* olay) override;

 private:
  void dene(const QString& islem);
  void guncelle();
  void boyutla();

  ArayuzIstekleri::Dene dene_;
  Sonuc sonuc_;

  // Screen state.
  bool bekliyor_ = false;
  std::optional<QString> hata_;
  std::optional<QString> secim_;  // the action of the accepted check
  int deneme_ = 0;                // numbers the checks: only the current one may answer

  AcikGirdi* kod_ = nullptr;
  AkanEtiket* hataYazi_ = nullptr;
  Dugme* ayar_ = nullptr;
  Dugme* masaustu_ = nullptr;
  Dugme* kapat_ = nullptr;
};

}  // namespace vek
