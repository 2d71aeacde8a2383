// The start-up state read from the image built into the program must be the
// state that evaluating the start-up texts gives, object for object, and
// bytes that are not a whole image must be refused, the root left alone.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "boot/boot_state.h"
#include "boot/startup.h"
#include "core/context.h"
#include "core/function.h"
#include "core/series.h"
#include "eval/shortcuts.h"
#include "eval/call.h"
#include "eval/eval.h"
#include "value_builders.h"

using namespace qv;

namespace {

// Walks two object graphs side by side from their roots: each object of the
// one must stand where its twin stands in the other, and hold the same.
// What only caches (a word's remembered lookup, a context's index, spare
// room in a buffer) may differ.
class SameGraph {
public:
    ::testing::AssertionResult roots(const Context* a, const Context* b) {
        pair(a, b);
        while (!pending_.empty() && ok_) {
            const Twin twin = pending_.back();
            pending_.pop_back();
            compare(twin);
        }
        if (ok_) return ::testing::AssertionSuccess() << objects_ << " objects";
        return ::testing::AssertionFailure() << why_ << " (after " << objects_ << " objects)";
    }

private:
    enum class Kind { Series, Context, Function };
    struct Twin {
        Kind kind;
        const void* a;
        const void* b;
    };
    void fail(const std::string& why) {
        if (ok_) why_ = why;
        ok_ = false;
    }
    void expect(bool same, const char* what) {
        if (!same) fail(what);
    }

    template <typename T>
    void pair(const T* a, const T* b) {
        if (!a || !b) return expect(a == b, "a reference is null on one side only");
        auto [it, added] = twins_.try_emplace(a, b);
        if (!added) return expect(it->second == b, "an object has two different twins");
        pending_.push_back({kind_of(a), a, b});
    }
    static Kind kind_of(const Series*) { return Kind::Series; }
    static Kind kind_of(const Context*) { return Kind::Context; }
    static Kind kind_of(const FunctionRecord*) { return Kind::Function; }

    void compare(const Twin& t) {
        objects_++;
        switch (t.kind) {
            case Kind::Series: return series(static_cast<const Series*>(t.a), static_cast<const Series*>(t.b));
            case Kind::Context: return context(static_cast<const Context*>(t.a), static_cast<const Context*>(t.b));
            case Kind::Function:
                return function(static_cast<const FunctionRecord*>(t.a), static_cast<const FunctionRecord*>(t.b));
        }
    }

    void value(const Value& a, const Value& b) {
        if (a.type != b.type) return fail("values of different types");
        if (is_any_word(a.type)) {
            expect(a.as.word.name == b.as.word.name, "words of different names");
            return pair(a.as.word.binding, b.as.word.binding);
        }
        expect(std::memcmp(&a, &b, 8) == 0, "cell headers differ");
        if (has_series(a.type)) {
            expect(a.as.ser.index == b.as.ser.index, "series positions differ");
            pair(a.as.ser.series, b.as.ser.series);
        } else if (a.type == TypeId::Object) {
            pair(a.as.object, b.as.object);
        } else if (a.type == TypeId::Function || a.type == TypeId::Native) {
            pair(a.as.fn, b.as.fn);
        } else {
            expect(std::memcmp(&a, &b, sizeof a) == 0, "plain cells differ");
        }
    }

    void series(const Series* a, const Series* b) {
        expect(a->kind == b->kind && a->newline == b->newline && a->refcount == b->refcount, "series records differ");
        if (a->tail != b->tail) return fail("series of different lengths");
        if (a->kind != SeriesKind::Values)
            return expect(std::memcmp(a->data, b->data, size_t(a->tail)) == 0, "series bytes differ");
        for (int64_t i = 0; i < a->tail; i++) value(series_values(a)[i], series_values(b)[i]);
    }

    void context(const Context* a, const Context* b) {
        expect(a->is_frame == b->is_frame && a->mixed_case == b->mixed_case, "context flags differ");
        pair(a->parent, b->parent);
        if (a->count != b->count) return fail("contexts of different sizes");
        for (int32_t i = 0; i < a->count; i++) {
            expect(a->names[i] == b->names[i], "context names differ");
            value(a->values[i], b->values[i]);
        }
    }

    static bool same_params(const Param* a, const Param* b, int32_t n) {
        for (int32_t i = 0; i < n; i++)
            if (a[i].name != b[i].name || a[i].kind != b[i].kind) return false;
        return true;
    }

    void function(const FunctionRecord* a, const FunctionRecord* b) {
        expect(a->refcount == b->refcount && a->name == b->name && a->is_native == b->is_native &&
                   a->infix == b->infix && a->is_routine == b->is_routine && a->number_op == b->number_op &&
                   a->native_index == b->native_index && a->lean == b->lean && a->bare == b->bare &&
                   a->branching == b->branching && a->shortcut == b->shortcut &&
                   a->frame_is_slots == b->frame_is_slots && a->frame_is_arguments == b->frame_is_arguments,
               "function records differ");
        expect(!a->spec_text == !b->spec_text && (!a->spec_text || std::strcmp(a->spec_text, b->spec_text) == 0),
               "unread spec texts differ");
        pair(a->defining_context, b->defining_context);
        pair(a->frame, b->frame);
        value(a->spec, b->spec);
        value(a->body, b->body);
        tables(a, b);
    }

    void tables(const FunctionRecord* a, const FunctionRecord* b) {
        if (a->arg_count != b->arg_count || a->refinement_count != b->refinement_count ||
            a->refinement_arg_total != b->refinement_arg_total || a->local_count != b->local_count ||
            a->slot_count != b->slot_count)
            return fail("function table sizes differ");
        expect(same_params(a->args, b->args, a->arg_count) &&
                   same_params(a->refinement_args, b->refinement_args, a->refinement_arg_total),
               "arguments differ");
        for (int32_t i = 0; i < a->refinement_count; i++)
            expect(a->refinements[i].name == b->refinements[i].name &&
                       a->refinements[i].first_arg == b->refinements[i].first_arg &&
                       a->refinements[i].arg_count == b->refinements[i].arg_count,
                   "refinements differ");
        for (int32_t i = 0; i < a->local_count; i++) expect(a->locals[i] == b->locals[i], "locals differ");
        if (!a->frame_slots || !b->frame_slots) return expect(a->frame_slots == b->frame_slots, "frame slots differ");
        expect(std::memcmp(a->frame_slots, b->frame_slots, sizeof(int32_t) * size_t(a->slot_count)) == 0,
               "frame slots differ");
    }

    std::unordered_map<const void*, const void*> twins_;
    std::vector<Twin> pending_;
    size_t objects_ = 0;
    bool ok_ = true;
    std::string why_;
};

// Runs the test body with the root context of its own making, and puts the
// suite's root back afterwards.
class RootScope {
public:
    RootScope() : saved_(root_context) {}
    ~RootScope() {
        root_context = saved_;
        enter_context(saved_);
    }

private:
    Context* saved_;
};

bool read_image(const std::string& image) {
    return read_boot_state(reinterpret_cast<const uint8_t*>(image.data()), image.size());
}

}  // namespace

namespace {

// Evaluating the start-up texts sets what a process keeps for good (the
// routes, the loop limit read from the environment): the check runs in a
// child process, which answers by its exit status.
template <typename Check>
void in_child(Check check) {
    EXPECT_EXIT(
        {
            const ::testing::AssertionResult same = check();
            if (!same) std::fprintf(stderr, "%s\n", same.message());
            std::_Exit(same ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// Reads the image as start-up does, and compares it with the root.
::testing::AssertionResult read_as_start_up_does(const std::string* image) {
    const Context* evaluated = root_context;
    if (image && !read_image(*image)) return ::testing::AssertionFailure() << "the image written is not read back";
    if (!image && !read_registered_boot_state())
        return ::testing::AssertionFailure()
               << "the program has no start-up image it can read: boot_image_tool says at build time which value "
                  "it could not keep (teach boot_state.cpp that kind of value)";
    attach_shortcuts();
    if (root_context == evaluated) return ::testing::AssertionFailure() << "the root is not replaced";
    return SameGraph().roots(evaluated, root_context);
}

}  // namespace

TEST(BootState, TheBuiltInImageHoldsWhatEvaluatingTheStartUpTextsGives) {
    in_child([] {
        build_start_up_state();
        return read_as_start_up_does(nullptr);
    });
}

// What the start-up texts happen not to make: series shared by several
// values and taken at other positions, an object holding itself, a function
// with a refinement.
TEST(BootState, KeepsSharedAndCyclicObjects) {
    in_child([] {
        build_start_up_state();
        Value ignored;
        do_block(ignored, builders::loaded("f: func [a /r b] [a] o: make object! [me: none s: \"shared\" t: s] "
                                           "o/me: o b: [1 2.5 #\"c\" 1x2 3:00 word (p)] b2: next b"));
        std::string image;
        if (!write_boot_state(image)) return ::testing::AssertionFailure() << "the image is not written";
        return read_as_start_up_does(&image);
    });
}

namespace {

// A small root: a block, an object and a function.
Context* small_root() {
    Context* root = context_new();
    Context* object = context_new();
    context_set(object, "field", builders::loaded("\"text\" 42"));
    Value v;
    context_set(root, "object", set_object(v, object));
    context_set(root, "block", builders::loaded("a [b] c/d"));
    context_set(root, "fn", set_function(v, make_function(builders::loaded("x"), builders::loaded("x + 1"))));
    return root;
}

}  // namespace

// Every shorter piece of a whole image, and a whole image with a byte after
// it, is refused, and the root stays as it was; so is writing a value that
// an image cannot keep.
TEST(BootState, RefusesBytesThatAreNotAWholeImage) {
    RootScope scope;
    root_context = small_root();
    std::string image;
    ASSERT_TRUE(write_boot_state(image));
    Context* const kept = root_context;
    for (size_t length = 0; length < image.size(); length++) {
        EXPECT_FALSE(read_image(image.substr(0, length))) << length;
        EXPECT_EQ(root_context, kept);
    }
    EXPECT_FALSE(read_image(image + "x"));
    EXPECT_TRUE(read_image(image));
    Value picture{};
    picture.type = TypeId::Image;
    context_set(root_context, "picture", picture);
    EXPECT_FALSE(write_boot_state(image));
}
