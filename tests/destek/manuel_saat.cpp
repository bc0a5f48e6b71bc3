#include "manuel_saat.h"

#include <algorithm>

namespace vek::test {

Saat::Kimlik ManuelSaat::kur(std::int64_t ms, std::int64_t aralik, std::function<void()> is) {
  const Kimlik kimlik = ++sonKimlik_;
  zamanlayicilar_.push_back({kimlik, monoton_ + std::max<std::int64_t>(ms, 0), aralik, std::move(is)});
  return kimlik;
}

Saat::Kimlik ManuelSaat::birKez(std::int64_t ms, std::function<void()> is) {
  return kur(ms, 0, std::move(is));
}

Saat::Kimlik ManuelSaat::periyodik(std::int64_t ms, std::function<void()> is) {
  return kur(ms, std::max<std::int64_t>(ms, 1), std::move(is));
}

void ManuelSaat::iptal(Kimlik kimlik) {
  std::erase_if(zamanlayicilar_, [kimlik](const Kayit& k) { return k.kimlik == kimlik; });
}

void ManuelSaat::ilerle(std::int64_t ms) {
  const std::int64_t hedef = monoton_ + ms;
  for (;;) {
    auto sonraki = std::min_element(zamanlayicilar_.begin(), zamanlayicilar_.end(),
                                    [](const Kayit& a, const Kayit& b) {
                                      return a.zaman != b.zaman ? a.zaman < b.zaman
                                                                : a.kimlik < b.kimlik;
                                    });
    if (sonraki == zamanlayicilar_.end() || sonraki->zaman > hedef) break;
    monoton_ = sonraki->zaman;
    auto is = sonraki->is;  // copy: the task may cancel or add timers
    if (sonraki->aralik > 0) {
      sonraki->zaman += sonraki->aralik;
    } else {
      zamanlayicilar_.erase(sonraki);
    }
    is();
  }
  monoton_ = hedef;
}

}  // namespace vek::test
