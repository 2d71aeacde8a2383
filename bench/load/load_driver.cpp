// Scans the data text of the load workload into values and molds them back,
// printing how many scalar values were read.
#include <cstdio>
#include <fstream>
#include <sstream>

#include "core/alloc.h"
#include "core/context.h"
#include "core/series.h"
#include "core/stack_guard.h"
#include "text/molder.h"
#include "text/scanner.h"

namespace {

long leaves(const qv::Value& block) {
    long n = 0;
    for (int64_t i = 0; i < qv::value_length(block); i++) {
        const qv::Value& v = qv::value_at(block)[i];
        n += v.type == qv::TypeId::Block ? leaves(v) : 1;
    }
    return n;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    qv::alloc_init();
    qv::stack_guard_init();
    qv::root_context = qv::context_new();
    qv::enter_context(qv::root_context);
    std::ifstream in(argv[1], std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::string text = buffer.str();
    qv::Value block, molded;
    qv::load_text(block, text, nullptr);
    qv::mold_value(molded, block, qv::MoldMode::Mold);
    std::printf("%ld values\n", leaves(block));
    return 0;
}
