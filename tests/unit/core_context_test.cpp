#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/bind.h"
#include "core/context.h"
#include "core/datatypes.h"
#include "core/series.h"
#include "core/symbol.h"

using namespace qv;

namespace {

Value word(TypeId type, const char* name) {
    Value v;
    return set_word(v, type, name);
}

Value block_of(std::initializer_list<Value> items) {
    Value b;
    make_block(b);
    for (const Value& v : items) series_append_value(b.as.ser.series, v);
    return b;
}

// Numbered names; built with append to stay clear of a false -Wrestrict in
// the standard library's operator+.
Symbol* numbered(const char* prefix, int i) {
    std::string name(prefix);
    name.append(std::to_string(i));
    return intern(name);
}

Context* bound(const Value& block, int64_t i) { return series_values(block.as.ser.series)[i].as.word.binding; }

}  // namespace

TEST(CoreSymbols, InterningIsCaseSensitiveWithFoldedTwins) {
    Symbol* foo = intern("Foo");
    Symbol* lower = intern("foo");
    EXPECT_NE(foo, lower);
    EXPECT_EQ(intern("Foo"), foo);
    EXPECT_STREQ(foo->text, "Foo");
    EXPECT_TRUE(same_name(foo, lower));
    EXPECT_FALSE(same_name(foo, intern("fob")));
}

// Spellings of every length (the hash reads eight bytes at a time), ones
// that differ only in a late byte or an embedded NUL, and one longer than a
// block of the table's store, interned across several growths of the table.
TEST(CoreSymbols, ManySpellingsKeepTheirSymbols) {
    std::vector<std::string> spellings;
    for (int i = 0; i < 20000; i++) spellings.push_back("s" + std::string(size_t(i % 37), 'x') + std::to_string(i));
    spellings.push_back(std::string("nul\0a", 5));
    spellings.push_back(std::string("nul\0b", 5));
    spellings.push_back(std::string(70000, 'q'));
    const uint32_t before = symbol_count();
    std::vector<Symbol*> first;
    for (const std::string& s : spellings) first.push_back(intern(s));
    EXPECT_EQ(symbol_count(), before + spellings.size());
    for (size_t i = 0; i < spellings.size(); i++) {
        ASSERT_EQ(intern(spellings[i]), first[i]) << i;
        EXPECT_EQ(std::string_view(first[i]->text, first[i]->length), spellings[i]);
        EXPECT_EQ(first[i]->id, before + i);
    }
    EXPECT_EQ(intern(""), intern(std::string_view()));
}

TEST(CoreContext, LookupIsNewestFirstAndCaseInsensitive) {
    Context* ctx = context_new();
    context_append(ctx, intern("system"), integer_value(1));
    EXPECT_EQ(context_find(ctx, intern("SYSTEM"))->as.integer, 1);  // every name lower case so far
    context_append(ctx, intern("System"), integer_value(2));
    EXPECT_EQ(context_find(ctx, intern("SYSTEM"))->as.integer, 2);
    EXPECT_EQ(ctx->count, 2);
    EXPECT_STREQ(ctx->names[1]->text, "System");  // the spelling is kept
    context_set(ctx, intern("system"), integer_value(3));
    EXPECT_EQ(ctx->count, 2);
    EXPECT_EQ(ctx->values[1].as.integer, 3);
    EXPECT_EQ(ctx->values[0].as.integer, 1);
}

// Small and large contexts (the latter hash-indexed) must agree, including
// after truncation, which is how a function frame is restored.
TEST(CoreContext, GrowthIndexingAndTruncation) {
    for (int n : {5, 17, 300, 5000}) {
        Context* ctx = context_new();
        for (int i = 0; i < n; i++) context_append(ctx, numbered("w", i), integer_value(i));
        EXPECT_GE(ctx->capacity, n);
        if (n == 17) {
            EXPECT_EQ(ctx->capacity, 32);
        }
        for (int i = 0; i < n; i++) ASSERT_EQ(context_find(ctx, numbered("W", i))->as.integer, i);
        // A shadowing duplicate, then truncation back to the original count.
        context_append(ctx, intern("w0"), integer_value(-1));
        EXPECT_EQ(context_find(ctx, intern("w0"))->as.integer, -1);
        context_truncate(ctx, n);
        EXPECT_EQ(context_find(ctx, intern("w0"))->as.integer, 0);
        context_truncate(ctx, n / 2);
        EXPECT_EQ(context_find(ctx, numbered("w", n - 1)), nullptr);
        EXPECT_NE(context_find(ctx, intern("w0")), nullptr);
    }
}

// A copy answers every lookup as its source does, shadowing included, and
// then lives on its own: appends, further shadowing and truncation.
TEST(CoreContext, CopiedEntriesLookUpAsInTheSource) {
    for (int n : {5, 11, 12, 300}) {
        Context* source = context_new();
        for (int i = 0; i < n; i++) context_append(source, numbered("w", i), integer_value(i));
        context_append(source, intern("Gone"), integer_value(-2));  // truncated: its name stays in an index
        context_truncate(source, n);
        context_append(source, intern("w0"), integer_value(-1));  // shadows entry 0
        Context* copy = context_new();
        context_copy_entries(copy, source, 3);
        ASSERT_EQ(copy->count, source->count);
        EXPECT_GE(copy->capacity, source->count + 3);
        for (int i = 0; i < n + 1; i++) {
            Symbol* name = source->names[i];
            ASSERT_EQ(context_find_index(copy, name), context_find_index(source, name)) << n << " " << i;
        }
        EXPECT_EQ(context_find(copy, intern("W0"))->as.integer, -1);
        EXPECT_EQ(context_find(copy, intern("gone")), nullptr);
        for (int i = 0; i < 40; i++) context_append(copy, numbered("extra", i), integer_value(i));
        context_append(copy, intern("w1"), integer_value(-3));
        EXPECT_EQ(context_find(copy, intern("w1"))->as.integer, -3);
        EXPECT_EQ(context_find(source, intern("w1"))->as.integer, 1);
        EXPECT_EQ(context_find(source, intern("extra0")), nullptr);
        context_truncate(copy, n);
        EXPECT_EQ(context_find(copy, intern("w0"))->as.integer, 0);
        EXPECT_EQ(context_find(copy, intern("extra39")), nullptr);
        EXPECT_EQ(context_find(source, intern("w0"))->as.integer, -1);
    }
}

// Entries written in place and taken whole look up as appended ones do:
// shadowing, mixed case, and the older entry back after truncation.
TEST(CoreContext, EntriesWrittenInPlaceLookUpAsAppendedOnes) {
    for (int n : {3, 11, 12, 300}) {
        Context* appended = context_new();
        Context* written = context_new_with_room(n + 1);
        ASSERT_GE(written->capacity, n + 1);
        for (int i = 0; i < n + 1; i++) {
            Symbol* name = i < n ? numbered("W", i) : intern("w0");  // the last shadows the first
            context_append(appended, name, integer_value(i));
            written->names[i] = name;
            written->values[i] = integer_value(i);
        }
        context_take_written(written, n + 1);
        EXPECT_EQ(written->mixed_case, appended->mixed_case);
        for (int i = 0; i < n + 1; i++)
            ASSERT_EQ(context_find_index(written, appended->names[i]), context_find_index(appended, appended->names[i]));
        EXPECT_EQ(context_find(written, intern("w0"))->as.integer, n);
        context_truncate(written, n);
        EXPECT_EQ(context_find(written, intern("W0"))->as.integer, 0);
        context_append(written, intern("later"), integer_value(-1));
        EXPECT_EQ(context_find(written, intern("LATER"))->as.integer, -1);
    }
}

TEST(CoreContext, ManyTruncatedNamesDoNotFillTheIndex) {
    Context* ctx = context_new();
    for (int i = 0; i < 20; i++) context_append(ctx, numbered("base", i), integer_value(i));
    for (int round = 0; round < 5000; round++) {
        context_append(ctx, numbered("temp", round), integer_value(round));
        ASSERT_EQ(context_find(ctx, numbered("temp", round))->as.integer, round);
        context_truncate(ctx, 20);
    }
    EXPECT_EQ(context_find(ctx, intern("base19"))->as.integer, 19);
    EXPECT_EQ(context_find(ctx, intern("temp7")), nullptr);
}

TEST(CoreContext, ParentsAndNullContexts) {
    Context* parent = context_new();
    Context* child = context_new_child(parent);
    context_append(parent, intern("a"), integer_value(1));
    EXPECT_EQ(context_find(child, intern("a")), nullptr);
    EXPECT_EQ(lookup_word(child, intern("A"))->as.integer, 1);
    EXPECT_EQ(context_find(static_cast<Context*>(nullptr), intern("a")), nullptr);
}

TEST(CoreContext, SettingWordsFollowsBindingRules) {
    Context* saved = current_context;
    Context* root = root_context;
    Context* frame = context_new_child(root);
    enter_context(frame);
    // An unbound word defined nowhere becomes a global, even inside a frame.
    set_word_value(word(TypeId::SetWord, "fresh-global"), integer_value(1));
    EXPECT_NE(context_find(root, intern("fresh-global")), nullptr);
    EXPECT_EQ(context_find(frame, intern("fresh-global")), nullptr);
    // A word bound to an object that lacks the name adds a field there.
    Context* object = context_new_child(root);
    Value w = word(TypeId::SetWord, "field");
    w.as.word.binding = object;
    set_word_value(w, integer_value(2));
    EXPECT_EQ(context_find(object, intern("field"))->as.integer, 2);
    EXPECT_EQ(resolve_word(w)->as.integer, 2);
    enter_context(saved);
}

TEST(CoreBind, PrimitivesTouchOnlyBindableWordsAndRecurse) {
    Context* ctx = context_new();
    context_append(ctx, intern("a"), integer_value(1));
    Value inner = block_of({word(TypeId::Word, "a"), word(TypeId::Word, "zz")});
    Value path;
    set_series(path, TypeId::Path, block_of({word(TypeId::Word, "a")}).as.ser.series, 0);
    Value b = block_of({word(TypeId::Word, "a"), word(TypeId::SetWord, "A"), word(TypeId::LitWord, "a"),
                        word(TypeId::Refinement, "a"), word(TypeId::Word, "b"), inner, path});
    bind_known(b, ctx);
    EXPECT_EQ(bound(b, 0), ctx);
    EXPECT_EQ(bound(b, 1), ctx);
    EXPECT_EQ(bound(b, 2), nullptr);  // lit-words and refinements are never bound
    EXPECT_EQ(bound(b, 3), nullptr);
    EXPECT_EQ(bound(b, 4), nullptr);  // not in ctx
    EXPECT_EQ(bound(inner, 0), ctx);
    EXPECT_EQ(bound(inner, 1), nullptr);
    EXPECT_EQ(bound(path, 0), ctx);

    bind_all(b, ctx);
    EXPECT_EQ(bound(b, 4), ctx);
    EXPECT_EQ(bound(inner, 1), ctx);
}

TEST(CoreBind, SelfContainingAndDeepBlocksTerminate) {
    Context* ctx = context_new();
    Value b = block_of({word(TypeId::Word, "x")});
    series_append_value(b.as.ser.series, b);  // the block holds itself
    bind_all(b, ctx);
    EXPECT_EQ(bound(b, 0), ctx);

    Value deep = block_of({word(TypeId::Word, "x")});
    for (int i = 0; i < 100000; i++) deep = block_of({deep});
    bind_all(deep, ctx);  // walks 100 000 levels without recursion
    Value v = deep;
    while (series_values(v.as.ser.series)[0].type == TypeId::Block) v = series_values(v.as.ser.series)[0];
    EXPECT_EQ(bound(v, 0), ctx);
}

TEST(CoreBind, BindNativeTargets) {
    Context* ctx = context_new();
    Value b = block_of({word(TypeId::Word, "q")});
    bind_to_target(b, integer_value(3));  // not a word or object: nothing
    EXPECT_EQ(bound(b, 0), nullptr);
    Value target = word(TypeId::Word, "q");
    bind_to_target(b, target);  // an unbound word: nothing
    EXPECT_EQ(bound(b, 0), nullptr);
    target.as.word.binding = ctx;
    bind_to_target(b, target);
    EXPECT_EQ(bound(b, 0), ctx);

    // An object's blocks and nested objects, including one holding itself.
    Context* obj = context_new();
    Value field = block_of({word(TypeId::Word, "k")});
    context_append(obj, intern("blk"), field);
    Value self;
    context_append(obj, intern("me"), set_object(self, obj));
    Context* into = context_new();
    Value ov;
    bind_to_target(set_object(ov, obj), set_object(self, into));
    EXPECT_EQ(bound(field, 0), into);
}

TEST(CoreDatatypes, WordsAndBlock) {
    Context* ctx = context_new();
    define_datatype_words(ctx);
    EXPECT_EQ(context_find(ctx, intern("series!"))->as.datatype, TypeId::Block);
    EXPECT_EQ(context_find(ctx, intern("any-function!"))->as.datatype, TypeId::Function);
    EXPECT_EQ(context_find(ctx, intern("port!"))->as.datatype, TypeId::None);
    Value* all = context_find(ctx, intern("datatypes"));
    ASSERT_EQ(all->as.ser.series->tail, 41);
    EXPECT_EQ(series_values(all->as.ser.series)[40].as.datatype, TypeId::Struct);
}
