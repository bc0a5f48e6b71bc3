#include "gizli_alan.h"

#include <QLineEdit>
#include <QProxyStyle>

namespace vek {

namespace {

class GizliStil : public QProxyStyle {
 public:
  int styleHint(StyleHint ipucu, const QStyleOption* secenek, const QWidget* w,
                QStyleHintReturn* donen) const override {
    if (ipucu == SH_LineEdit_PasswordCharacter) return 0x2022;
    return QProxyStyle::styleHint(ipucu, secenek, w, donen);
  }
};

}  // namespace

void gizliYap(QLineEdit* alan) {
  auto* stil = new GizliStil;
  stil->setParent(alan);
  alan->setStyle(stil);
  alan->setEchoMode(QLineEdit::Password);
}

}  // namespace vek
