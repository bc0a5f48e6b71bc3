#pragma once

#include <QString>

namespace vek {

// Renders every screen in fixed states into dizin (PNG, off screen); 0 on success.
int galeriYap(const QString& dizin);

}  // namespace vek
