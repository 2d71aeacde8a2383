// Reading a native's argument slots safely.
//
// A native is handed `count` slots. Calls through `apply` or from the boot
// text's own specs may pass fewer than the native expects; a slot that was
// not passed reads as unset, never from beyond the array.
#pragma once

#include "core/value.h"

namespace qv {

inline constexpr Value unset_argument{TypeId::Unset, 0, {}, 0, {}};

inline const Value& native_arg(const Value* args, int count, int k) {
    return k < count ? args[k] : unset_argument;
}

// A word a native takes as a name: word, set-word, get-word or lit-word
// (refinements are not names).
inline bool is_name_word(const Value& v) {
    return v.type == TypeId::Word || v.type == TypeId::SetWord || v.type == TypeId::GetWord ||
           v.type == TypeId::LitWord;
}

}  // namespace qv
