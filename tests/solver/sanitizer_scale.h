#pragma once

// The solver tests run the same checks on fewer deals under the sanitizers, which are many times slower.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr int kScale = 4;
#else
inline constexpr int kScale = 1;
#endif
