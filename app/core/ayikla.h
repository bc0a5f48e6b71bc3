#pragma once

#include <QDebug>
#include <QString>

namespace vek {

// One line on the debug console ("[vek] ..." by convention).
inline void ayikla(const QString& satir) { qDebug().noquote() << satir; }

}  // namespace vek
