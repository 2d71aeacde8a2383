#include "core/alloc.h"

#include <pthread.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/stack_guard.h"

#ifndef QV_ALLOC_MALLOC
#define GC_THREADS
#include <gc/gc.h>
#include <gc/gc_inline.h>
#include <gc/gc_mark.h>
#include <sys/mman.h>
#include <ucontext.h>
#include <unistd.h>

#include <algorithm>
#endif

namespace qv {

uint64_t reclaim_count = 0;

namespace {

void (*reclaim_hook)() = nullptr;

void before_reclaim() {
    reclaim_count++;
    if (reclaim_hook) reclaim_hook();
}

[[noreturn]] void out_of_memory(std::size_t bytes) {
    std::fprintf(stderr, "** out of memory (%zu bytes)\n", bytes);
    std::abort();
}

void* checked(void* p, std::size_t bytes) {
    if (!p) out_of_memory(bytes);
    return p;
}

}  // namespace

#ifndef QV_ALLOC_MALLOC

// Where the system left the main thread's stack for the program.
extern "C" void* __libc_stack_end;
// The program's writable data: from the start of .data to the end of .bss.
extern "C" char __data_start[], _end[];

// The heap the collector starts with. Start-up alone fills most of the
// default, and every collection marks all that start-up made, so with a
// heap just that big, programs that make many short-lived values would
// spend most of their time collecting.
constexpr std::size_t initial_heap_bytes = std::size_t(6) << 20;

// About how much of the heap start-up fills.
constexpr std::size_t start_up_heap_bytes = std::size_t(1024) << 10;

namespace {

std::size_t page_bytes() {
    static const auto page = std::size_t(sysconf(_SC_PAGESIZE));
    return page;
}

// Makes the pages under `bytes` from `start` on present, writable, in one
// go, where the first touch of each would cost a fault of its own. A kernel
// that cannot populate leaves them to be faulted in.
void populate(void* start, std::size_t bytes) {
    if (!bytes) return;
    const uintptr_t first = reinterpret_cast<uintptr_t>(start) & ~(page_bytes() - 1);
    const uintptr_t end = (reinterpret_cast<uintptr_t>(start) + bytes + page_bytes() - 1) & ~(page_bytes() - 1);
    madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE);
}

// Start-up fills the first pages of the heap one after another, and the
// first touch of each page costs a fault: about a tenth of an empty
// program's time. Those pages are made present in one go instead: a block
// of that size, the first taken from the heap just grown, is populated and
// given back, and start-up's allocations then fill its space.
void populate_start_of_heap() {
    void* block = GC_MALLOC_ATOMIC(start_up_heap_bytes);  // not cleared: nothing is touched yet
    if (!block) return;
    populate(block, start_up_heap_bytes);
    GC_FREE(block);
}

// Growing big blocks of values. The collector clears a new buffer whole,
// touching all its pages at once, and the old buffer's pages stay in memory
// until its space is taken again: a block growing by doubling would hold
// about three times its size, and all it had before. So from this size on
// a traced buffer grows into one of a kind the collector does not clear
// (nothing reads a series past its tail: its cells get written first), and
// the old buffer's pages go back to the system as soon as it is freed. The
// pages that take the copy are made present in one go; the rest are left to
// be touched as the block grows into them.
constexpr std::size_t big_traced_bytes = std::size_t(1) << 20;
int uncleared_kind = -1;

bool is_traced(void* block) {
    int kind = GC_get_kind_and_size(block, nullptr);
    return kind == GC_I_NORMAL || kind == uncleared_kind;
}

// The whole pages of a freed buffer, but for its first, go back to the
// system; they read as zeros when the space is used again. A buffer of
// under two pages, which may share its page with others, gives back none.
void discard_pages(void* block, std::size_t bytes) {
    const uintptr_t page = page_bytes();
    uintptr_t first = (reinterpret_cast<uintptr_t>(block) + 2 * page - 1) & ~(page - 1);
    uintptr_t end = (reinterpret_cast<uintptr_t>(block) + bytes) & ~(page - 1);
    if (end > first) madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED);
}

void* grow_big_traced(void* block, std::size_t old_bytes, std::size_t new_bytes) {
    void* moved = checked(GC_generic_malloc(new_bytes, uncleared_kind), new_bytes);
    populate(moved, old_bytes);
    std::memcpy(moved, block, old_bytes);
    GC_FREE(block);
    discard_pages(block, old_bytes);
    return moved;
}

void (*root_reporter)(ScanRange) = nullptr;
GC_push_other_roots_proc collector_roots = nullptr;

void scan_range(const void* low, const void* high) { GC_push_all(const_cast<void*>(low), const_cast<void*>(high)); }

void push_reported_roots() {
    if (collector_roots) collector_roots();
    if (root_reporter) root_reporter(scan_range);
}

}  // namespace

void alloc_init() {
    // One thread marks. The interpreter runs on one thread, and a helper
    // marking alongside it costs more in waking and locking than it saves
    // on heaps this size; start-up also no longer starts the helpers.
    GC_set_markers_count(1);
    // No collection of the empty heap as the collector starts: it finds
    // nothing and took a fiftieth of an empty program's time.
    GC_set_dont_precollect(1);
    // The main thread's stack ends where the system left it for the
    // program; told so, the collector does not read the process's memory
    // map to find out.
    GC_stack_base main_stack{__libc_stack_end};
    GC_set_stackbottom(nullptr, &main_stack);
    // The roots outside the stack are the program's own data and nothing
    // else: no other library keeps the collected heap's pointers. Left to
    // find them, the collector probes for where the data starts, and in a
    // static program it runs down through the code and constants too (2.5 MB
    // more to scan at every collection).
    GC_set_no_dls(1);
    GC_INIT();
    GC_add_roots(__data_start, _end);
    // Threads are not registered from outside: the collector then takes no
    // lock while the program runs on one thread.
    GC_expand_hp(initial_heap_bytes);
    populate_start_of_heap();
    // Scanned whole, like ordinary traced memory, but not cleared.
    uncleared_kind = int(GC_new_kind(GC_new_free_list(), GC_DS_LENGTH, 1, 0));
    GC_set_start_callback(before_reclaim);
    collector_roots = GC_get_push_other_roots();
    GC_set_push_other_roots(push_reported_roots);
}

void alloc_on_mark(void (*report)(ScanRange scan)) { root_reporter = report; }

void* alloc_traced(std::size_t bytes) { return checked(GC_MALLOC(bytes), bytes); }

void* alloc_atomic(std::size_t bytes) {
    void* p = checked(GC_MALLOC_ATOMIC(bytes), bytes);
    std::memset(p, 0, bytes);
    return p;
}

void* alloc_resize(void* block, std::size_t old_bytes, std::size_t new_bytes) {
    if (new_bytes >= big_traced_bytes && new_bytes > old_bytes && is_traced(block))
        return grow_big_traced(block, old_bytes, new_bytes);
    return checked(GC_REALLOC(block, new_bytes), new_bytes);
}

void* alloc_root(std::size_t bytes) { return checked(GC_MALLOC_UNCOLLECTABLE(bytes), bytes); }
void alloc_root_free(void* block) { GC_FREE(block); }

namespace {

// The collector only sees its own heap filling up, so big buffers keep their
// own count: once as many bytes of them were made since the last collection
// as were alive after it (and at least `big_collect_floor`), a collection
// runs and frees those whose owners are gone.
constexpr std::size_t big_collect_floor = std::size_t(64) << 20;
std::size_t big_live = 0;
std::size_t big_live_after_collection = 0;
std::size_t big_since_collection = 0;

// A big buffer is a mapping of its own, its size in front, for the count
// kept above. Growing it moves no bytes (the system moves its pages, or
// extends them in place), and the pages it grows by are made present in one
// go, as growth comes just before they are written (so are those a small
// buffer's bytes are copied to): faulting them in one by one costs more
// than the writing.
struct BigHeader {
    std::size_t bytes;
    std::size_t pad;  // keeps the payload 16-byte aligned
};

BigHeader* big_header(void* buffer) { return static_cast<BigHeader*>(buffer) - 1; }

std::size_t mapping_bytes(std::size_t bytes) {
    return (sizeof(BigHeader) + bytes + page_bytes() - 1) & ~(page_bytes() - 1);
}

void* map_big(std::size_t bytes) {
    void* block = mmap(nullptr, mapping_bytes(bytes), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return block == MAP_FAILED ? nullptr : block;
}

void* remap_big(BigHeader* h, std::size_t new_bytes) {
    void* block = mremap(h, mapping_bytes(h->bytes), mapping_bytes(new_bytes), MREMAP_MAYMOVE);
    return block == MAP_FAILED ? nullptr : block;
}

void release_big(void*, void* buffer) {
    big_live -= big_header(buffer)->bytes;
    munmap(big_header(buffer), mapping_bytes(big_header(buffer)->bytes));
}

void count_big(std::size_t bytes) {
    big_since_collection += bytes;
    if (big_since_collection < big_collect_floor || big_since_collection < big_live_after_collection) return;
    big_since_collection = 0;
    alloc_collect();
    big_live_after_collection = big_live;
}

// Takes a mapping (header included) as the buffer of `owner`: unmapped when
// the owner is reclaimed.
void* owned_by(void* owner, void* block, std::size_t bytes) {
    auto* h = static_cast<BigHeader*>(checked(block, bytes));
    h->bytes = bytes;
    big_live += bytes;
    GC_register_finalizer_no_order(owner, release_big, h + 1, nullptr, nullptr);
    return h + 1;
}

}  // namespace

void* alloc_big_atomic(std::size_t bytes, void* owner) {
    count_big(bytes);
    return owned_by(owner, map_big(bytes), bytes);  // fresh pages read as zeros
}

void* alloc_big_atomic_resize(void* block, std::size_t old_bytes, std::size_t new_bytes, void* owner) {
    count_big(new_bytes);
    if (old_bytes < big_atomic_bytes) {
        void* buffer = owned_by(owner, map_big(new_bytes), new_bytes);
        const std::size_t kept = old_bytes < new_bytes ? old_bytes : new_bytes;
        populate(buffer, kept);
        std::memcpy(buffer, block, kept);
        return buffer;
    }
    BigHeader* h = big_header(block);
    big_live -= h->bytes;
    void* buffer = owned_by(owner, remap_big(h, new_bytes), new_bytes);
    if (new_bytes > old_bytes) populate(static_cast<char*>(buffer) + old_bytes, new_bytes - old_bytes);
    return buffer;
}

std::size_t big_atomic_growth(std::size_t bytes) { return bytes / 16; }

void alloc_collect() {
    GC_gcollect();
    GC_invoke_finalizers();  // frees the big buffers of reclaimed series now
}
std::size_t alloc_heap_bytes() { return GC_get_heap_size(); }
bool alloc_collects() { return true; }
void alloc_release_all() {}

#else  // malloc back end: every block carries a header linking it into one list

namespace {

struct BlockHeader {
    BlockHeader* prev;
    BlockHeader* next;
    std::size_t bytes;
    std::size_t pad;  // keeps the payload 16-byte aligned
};

BlockHeader registry{&registry, &registry, 0, 0};
std::size_t live_bytes = 0;

void link(BlockHeader* h) {
    h->next = registry.next;
    h->prev = &registry;
    registry.next->prev = h;
    registry.next = h;
    live_bytes += h->bytes;
}

void unlink(BlockHeader* h) {
    h->prev->next = h->next;
    h->next->prev = h->prev;
    live_bytes -= h->bytes;
}

BlockHeader* header_of(void* block) { return static_cast<BlockHeader*>(block) - 1; }

void* registered(std::size_t bytes) {
    auto* h = static_cast<BlockHeader*>(checked(std::calloc(1, sizeof(BlockHeader) + bytes), bytes));
    h->bytes = bytes;
    link(h);
    return h + 1;
}

}  // namespace

void alloc_init() {}

void* alloc_traced(std::size_t bytes) { return registered(bytes); }
void* alloc_atomic(std::size_t bytes) { return registered(bytes); }

void* alloc_resize(void* block, std::size_t, std::size_t new_bytes) {
    if (!block) return registered(new_bytes);
    BlockHeader* old = header_of(block);
    unlink(old);
    auto* h = static_cast<BlockHeader*>(std::realloc(old, sizeof(BlockHeader) + new_bytes));
    if (!h) out_of_memory(new_bytes);
    h->bytes = new_bytes;
    link(h);
    return h + 1;
}

// Big buffers are ordinary registered blocks here: nothing is reclaimed.
void* alloc_big_atomic(std::size_t bytes, void*) { return registered(bytes); }
void* alloc_big_atomic_resize(void* block, std::size_t old_bytes, std::size_t new_bytes, void*) {
    return alloc_resize(block, old_bytes, new_bytes);
}
std::size_t big_atomic_growth(std::size_t bytes) { return bytes; }

void* alloc_root(std::size_t bytes) { return checked(std::calloc(1, bytes ? bytes : 1), bytes); }
void alloc_root_free(void* block) { std::free(block); }

void alloc_on_mark(void (*)(ScanRange)) {}  // nothing is collected, so nothing is marked
void alloc_collect() {}
std::size_t alloc_heap_bytes() { return live_bytes; }
bool alloc_collects() { return false; }

void alloc_release_all() {
    before_reclaim();
    while (registry.next != &registry) {
        BlockHeader* h = registry.next;
        unlink(h);
        std::free(h);
    }
}

#endif

void alloc_on_reclaim(void (*forget)()) { reclaim_hook = forget; }

#ifndef QV_ALLOC_MALLOC

// The function runs on the calling thread, switched to a stack of its own:
// starting a thread took a twentieth of an empty program's time, and with a
// second thread the collector takes its lock at every allocation it cannot
// serve from the thread's own free lists. The caller's stack is scanned as
// a root meanwhile, as it would be as another thread's.
namespace {

struct StackJob {
    int (*fn)(void*);
    void* arg;
    int result;
    char* low;  // the usable stack, above its guard page
    std::size_t bytes;
    void* caller_bottom;  // the bottom of the stack the job was started from
};

// The job the new stack starts with (makecontext hands over ints only).
StackJob* starting_job = nullptr;

void set_stack_bottom(void* bottom) {
    GC_stack_base base{bottom};
    GC_call_with_alloc_lock(
        [](void* b) -> void* {
            GC_set_stackbottom(nullptr, static_cast<GC_stack_base*>(b));
            return nullptr;
        },
        &base);
}

void run_job_on_new_stack() {
    StackJob* job = starting_job;
    set_stack_bottom(job->low + job->bytes);
    const uintptr_t caller_limit = stack_limit;
    stack_guard_init(reinterpret_cast<uintptr_t>(job->low), job->bytes);
    job->result = job->fn(job->arg);
    stack_limit = caller_limit;
    set_stack_bottom(job->caller_bottom);
}

}  // namespace

int alloc_run_on_stack(std::size_t stack_bytes, int (*fn)(void*), void* arg) {
    const auto page = std::size_t(sysconf(_SC_PAGESIZE));
    void* stack = mmap(nullptr, stack_bytes, PROT_READ | PROT_WRITE,
                       MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_STACK, -1, 0);
    if (stack == MAP_FAILED || stack_bytes < 2 * page) {
        if (stack != MAP_FAILED) munmap(stack, stack_bytes);
        stack_guard_init();
        return fn(arg);  // on the caller's stack after all
    }
    mprotect(stack, page, PROT_NONE);  // overflowing it faults instead of writing past it
    GC_stack_base thread_stack{};
    GC_get_my_stackbottom(&thread_stack);
    StackJob job{fn, arg, 0, static_cast<char*>(stack) + page, stack_bytes - page, thread_stack.mem_base};
    ucontext_t caller;
    ucontext_t callee;
    getcontext(&callee);
    callee.uc_stack.ss_sp = job.low;
    callee.uc_stack.ss_size = job.bytes;
    callee.uc_link = &caller;
    makecontext(&callee, run_job_on_new_stack, 0);
    // From the lowest of these cells (the caller's registers are saved in
    // one) to the thread's stack bottom.
    char* caller_low = std::min(reinterpret_cast<char*>(&caller), reinterpret_cast<char*>(&callee));
    char* caller_high = std::max(caller_low, static_cast<char*>(thread_stack.mem_base));
    GC_add_roots(caller_low, caller_high);
    StackJob* outer = starting_job;
    starting_job = &job;
    swapcontext(&caller, &callee);
    starting_job = outer;
    GC_remove_roots(caller_low, caller_high);
    munmap(stack, stack_bytes);
    return job.result;
}

#else  // the sanitizers follow threads better than switched stacks

namespace {

struct ThreadJob {
    int (*fn)(void*);
    void* arg;
    int result;
};

void* thread_main(void* p) {
    auto* job = static_cast<ThreadJob*>(p);
    stack_guard_init();
    job->result = job->fn(job->arg);
    return nullptr;
}

}  // namespace

int alloc_run_on_stack(std::size_t stack_bytes, int (*fn)(void*), void* arg) {
    ThreadJob job{fn, arg, 0};
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setstacksize(&attr, stack_bytes);
    pthread_t thread;
    if (pthread_create(&thread, &attr, thread_main, &job) != 0) {
        pthread_attr_destroy(&attr);
        stack_guard_init();
        return fn(arg);  // fall back to the caller's stack
    }
    pthread_attr_destroy(&attr);
    pthread_join(thread, nullptr);
    return job.result;
}

#endif

}  // namespace qv
