#pragma once

#include <functional>

// The game's completion notices: no result, zero to three arguments (Callback<> takes none).
template <class... Args> using Callback = std::function<void(Args...)>;
