#pragma once

class QLineEdit;

namespace vek {

// Masks a field's text with "•", whatever the platform style would use.
void gizliYap(QLineEdit* alan);

}  // namespace vek
