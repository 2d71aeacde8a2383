// The program's version texts.
#pragma once

namespace qv {

constexpr const char* version_text = "2.7.8.3.1";
constexpr const char* build_tag = "demo21-2026-11-14";

}  // namespace qv
