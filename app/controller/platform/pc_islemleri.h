#pragma once

namespace vek {

// Power of the host computer. This one is what a seat without a platform implementation
// does (macOS): it only says so. Linux seats get a real one from the platform layer.
class PcIslemleri {
 public:
  virtual ~PcIslemleri() = default;
  virtual void guc(bool yenidenBaslat);
};

}  // namespace vek
