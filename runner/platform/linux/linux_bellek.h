#pragma once

namespace vek {

// Once, at the start: how the heap hands out large blocks.
void yiginiAyarla();
// Hands the heap's free pages back to the system: start-up and view changes free large
// blocks in the middle of the heap, which the allocator keeps on its own.
void yiginiBirak();

}  // namespace vek
