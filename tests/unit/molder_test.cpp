/*
 * Checks the text that mold and form produce for each kind of value: scalars, strings, binaries,
 * blocks and paths, times and money, objects, ports, errors, images and bitsets. Helpers in the
 * anonymous namespace build values straight from the core constructors. expect_texts runs a table
 * of MoldCase rows through both modes. Binary output follows system/options/binary-base, which the
 * MoldBinary fixture appends to the root context and trims afterwards. Separate tests cover cycle
 * cutting, appending a string to itself, the struct hook, and deep nesting on a small and a large
 * stack, including that an abandoned mold leaves no state behind.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/alloc.h"
#include "core/calendar.h"
#include "core/context.h"
#include "core/error.h"
#include "core/function.h"
#include "core/series.h"
#include "core/symbol.h"
#include "text/base_encode.h"
#include "text/molder.h"
#include "value_builders.h"

using namespace qv;
using namespace qv::builders;

namespace {

// --- Building values ---

Value str(std::string_view s) {
    Value v;
    return make_string(v, s);
}

// Builds any string-like type (file, url, email, issue, tag) from the same text; only the type
// changes how it molds.
Value text(TypeId type, std::string_view s) {
    Value v;
    return make_text(v, type, s);
}

// Sets a word of any word type; the name is taken as given, so a refinement named "a/b" molds as
// "/a/b".
Value word(TypeId type, std::string_view name) {
    Value v;
    return set_word(v, type, name);
}


// The size is passed explicitly, so NUL bytes count, as in the runs of zero bytes in the base 64
// wrap test.
Value bytes(std::string_view b) {
    Value v;
    return make_binary(v, b.data(), int64_t(b.size()));
}

// Takes the value by copy and changes only its index, so it still shares its series; an index past
// the tail is allowed and molds as empty.
Value at_index(Value v, int64_t index) {
    v.as.ser.index = index;
    return v;
}







// A zero-filled value with only its type set, for the cases where the molder meets a type with no
// payload, such as a function or image with no record.
Value typed(TypeId type) {
    Value v{};
    v.type = type;
    return v;
}

// Appends the fields in the order given, which is the order the object tests expect them to be
// molded in.
Value object(std::initializer_list<std::pair<const char*, Value>> fields) {
    Context* ctx = context_new();
    for (const auto& [name, value] : fields) context_append(ctx, intern(name), value);
    Value v;
    return set_object(v, ctx);
}

// Adds a field after creation, which is how an object is made to hold itself or a block that holds
// it.
void add_field(const Value& obj, const char* name, const Value& value) {
    context_append(obj.as.object, intern(name), value);
}

// A record with only spec and body set, which is enough for the "func [spec][body]" cases here.
Value function(const Value& spec, const Value& body) {
    auto* record = alloc_new<FunctionRecord>();
    record->spec = spec;
    record->body = body;
    Value v;
    return set_function(v, record);
}

// Wraps a cell pointer as an error value; the pointer may be null, as in the "no cell" case.
Value error_value(ErrorCell* cell) {
    Value v = typed(TypeId::Error);
    v.as.error = cell;
    return v;
}

// The length comes from the series tail rather than from a terminator, so NUL characters in the
// output are kept, as the NUL char and NUL string cases need.
std::string text_of_result(const Value& v, MoldMode mode) {
    Value out;
    mold_value(out, v, mode);
    return std::string(series_text(out.as.ser.series), size_t(out.as.ser.series->tail));
}

std::string molded(const Value& v) { return text_of_result(v, MoldMode::Mold); }
std::string formed(const Value& v) { return text_of_result(v, MoldMode::Form); }

// Concatenates n copies; repeated("YWFh", 16) is the 64 characters that 48 "a" bytes encode to.
std::string repeated(std::string_view s, int n) {
    std::string r;
    for (int i = 0; i < n; i++) r += s;
    return r;
}

// One value and the texts it molds and forms to. Tables of cases are arrays
// on the stack, where the collector sees their values.
struct MoldCase {
    const char* label;
    Value value;
    // Expected texts are std::string so they can hold NUL characters and be built by
    // concatenation.
    std::string mold;
    std::string form;
};

// Takes the table by array reference, so any fixed-size table works; each row is molded and formed
// under its label.
template <size_t N>
void expect_texts(const MoldCase (&cases)[N]) {
    for (const MoldCase& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(molded(c.value), c.mold);
        EXPECT_EQ(formed(c.value), c.form);
    }
}

}  // namespace

TEST(MoldScalars, EachTypeMoldsAndForms) {
    // Together these make "func [a][a + 1]"; body words mold by their spelling, "+" included.
    Value int_spec = block({word(TypeId::Word, "a")});
    Value int_body = block({word(TypeId::Word, "a"), word(TypeId::Word, "+"), integer_value(1)});
    // Whole decimals keep a ".0", at most fifteen significant digits are shown (1/3 gives
    // 0.333333333333333), and 1e20 switches to an exponent; chars are escaped with ^ in mold but
    // raw in form; an empty tuple still shows three parts; datatypes lose their "!" when formed.
    const MoldCase cases[] = {
        {"none", none_value(), "none", "none"},
        {"unset", unset_value(), "unset", "unset"},
        {"true", logic_value(true), "true", "true"},
        {"false", logic_value(false), "false", "false"},
        {"integer", integer_value(-42), "-42", "-42"},
        {"smallest integer", integer_value(INT64_MIN), "-9223372036854775808", "-9223372036854775808"},
        {"whole decimal", decimal_value(1.0), "1.0", "1.0"},
        {"large decimal", decimal_value(1e20), "1e+20", "1e+20"},
        {"tenth", decimal_value(0.1), "0.1", "0.1"},
        {"hundred", decimal_value(100.0), "100.0", "100.0"},
        {"fifteen digits", decimal_value(1.0 / 3), "0.333333333333333", "0.333333333333333"},
        {"tiny", decimal_value(-2.5e-300), "-2.5e-300", "-2.5e-300"},
        {"infinity", decimal_value(1.0 / 0.0), "inf", "inf"},
        {"char", chr('a'), "#\"a\"", "a"},
        {"quote char", chr('"'), "#\"^\"\"", "\""},
        {"caret char", chr('^'), "#\"^^\"", "^"},
        {"line feed char", chr('\n'), "#\"^/\"", "\n"},
        {"NUL char", chr(0), "#\"^@\"", std::string(1, '\0')},
        {"high char", chr(200), "#\"\xC8\"", "\xC8"},
        {"3-part tuple", tuple({1, 2, 3}), "1.2.3", "1.2.3"},
        {"4-part tuple", tuple({255, 128, 0, 7}), "255.128.0.7", "255.128.0.7"},
        {"tuple of length 0 shows 3 parts", tuple({}), "0.0.0", "0.0.0"},
        {"10-part tuple", tuple({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), "1.2.3.4.5.6.7.8.9.10", "1.2.3.4.5.6.7.8.9.10"},
        {"pair", pair(10, -3), "10x-3", "10x-3"},
        {"datatype", datatype(TypeId::Integer), "integer!", "integer"},
        {"port datatype name", datatype(TypeId::Port), "port!", "port"},
        {"native", typed(TypeId::Native), "?native", "?native"},
        {"op id", typed(TypeId::Op), "?", "?"},
        {"vector id", typed(TypeId::Vector), "?", "?"},
        {"library", typed(TypeId::Library), "library", "library"},
        {"routine", typed(TypeId::Routine), "routine", "routine"},
        {"struct before the foreign layer", typed(TypeId::Struct), "make struct! [] []", "make struct! [] []"},
        {"function without record", typed(TypeId::Function), "?function", "?function"},
        {"function", function(int_spec, int_body), "func [a][a + 1]", "func [a][a + 1]"},
    };
    expect_texts(cases);
}

TEST(MoldStrings, QuotedBracedAndEscaped) {
    // Fifty characters is the longest string that stays in quotes; one more switches to braces.
    const std::string fifty(50, 'x'), fifty_one(51, 'x');
    // Braces are chosen for more than fifty characters, for a quote in the text or for three or
    // more line feeds, and inside them line feeds and tabs are written as they are; braces in the
    // text stay bare only when they balance in order, otherwise each is escaped with ^.
    const MoldCase cases[] = {
        {"empty", str(""), "\"\"", ""},
        {"plain", str("abc"), "\"abc\"", "abc"},
        {"line feed", str("a\nb"), "\"a^/b\"", "a\nb"},
        {"escapes", str("^\t\x01\x7F\x1B"), "\"^^^-^A^~^[\"", "^\t\x01\x7F\x1B"},
        {"NUL", str(std::string_view("a\0b", 3)), "\"a^@b\"", std::string("a\0b", 3)},
        {"50 characters stay quoted", str(fifty), "\"" + fifty + "\"", fifty},
        {"51 characters are braced", str(fifty_one), "{" + fifty_one + "}", fifty_one},
        {"a quote braces", str("say \"hi\""), "{say \"hi\"}", "say \"hi\""},
        {"two line feeds stay quoted", str("a\nb\nc"), "\"a^/b^/c\"", "a\nb\nc"},
        {"three line feeds brace, written as they are", str("a\nb\nc\n\td"), "{a\nb\nc\n\td}", "a\nb\nc\n\td"},
        {"balanced braces are kept", str("\"{x}\""), "{\"{x}\"}", "\"{x}\""},
        {"unbalanced braces are escaped", str("\"{x^"), "{\"^{x^^}", "\"{x^"},
        {"equal counts out of order are escaped", str("\"}{"), "{\"^}^{}", "\"}{"},
        {"a lone close brace in a short string", str("}"), "\"}\"", "}"},
        {"from the index", at_index(str("abcd"), 2), "\"cd\"", "cd"},
        {"index past the tail", at_index(str("ab"), 10), "\"\"", ""},
        {"file", text(TypeId::File, "dir/a b^"), "%dir/a b^^", "dir/a b^"},
        {"url", text(TypeId::Url, "http://x.org/\t"), "http://x.org/^-", "http://x.org/\t"},
        {"email", text(TypeId::Email, "a@b.c"), "a@b.c", "a@b.c"},
        {"issue", text(TypeId::Issue, "abc^"), "#abc^^", "abc^"},
        {"tag", text(TypeId::Tag, "a href=x\n"), "<a href=x^/>", "<a href=x\n>"},
    };
    expect_texts(cases);
}

// After the first append the series holds ab, a line feed and "ab^/" (nine characters); forming
// the block then appends those nine once, so each mold reads the text as it stood when the call
// began, not the tail it is growing.
TEST(MoldStrings, AppendingAStringToItselfReadsTheOriginal) {
    Value s = str("ab\n");
    mold_append(s.as.ser.series, s, MoldMode::Mold);
    mold_append(s.as.ser.series, block({s}), MoldMode::Form);
    EXPECT_EQ(std::string(series_text(s.as.ser.series)), "ab\n\"ab^/\"ab\n\"ab^/\"");
}

TEST(MoldBase, EncodesBytesInEachBase) {
    struct Case {
        std::string_view bytes;
        int base;
        const char* text;
    } cases[] = {
        {"abc", 64, "YWJj"},     {"abc", 16, "616263"}, {"abc", 2, "011000010110001001100011"},
        {"\xFF", 64, "/w=="},    {"ab", 64, "YWI="},    {"", 64, ""},
        {"\x0F\xF0", 16, "0FF0"}, {"abc", 8, "YWJj"},    // any other base is 64
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The buffer is sized by enbase_size and prefilled with '?', so an unwritten character
        // fails the comparison, and the returned end must land exactly at the buffer's end.
        std::string out(enbase_size(c.bytes.size(), c.base), '?');
        char* end = enbase_write(out.data(), reinterpret_cast<const uint8_t*>(c.bytes.data()), c.bytes.size(), c.base);
        EXPECT_EQ(end, out.data() + out.size());
        EXPECT_EQ(out, c.text);
    }
}

namespace {

// Sets system/options/binary-base for one test; the entries it appends to
// the root context are dropped afterwards.
class MoldBinary : public testing::Test {
protected:
    // Remembers how many entries the root context has, so the system objects a test appends can be
    // removed.
    void SetUp() override { saved_count_ = root_context->count; }
    // Drops every entry appended during the test, so later tests see no binary-base setting.
    void TearDown() override { context_truncate(root_context, saved_count_); }

    // Each call appends a fresh system object with its own options; nothing earlier is removed
    // until TearDown.
    void set_binary_base(const Value& base) {
        Value options = object({{"binary-base", base}});
        Value system = object({{"options", options}});
        context_append(root_context, intern("system"), system);
    }

private:
    int32_t saved_count_ = 0;
};

// Bytes 0, 1, 2 and so on, so that hex_text can predict their digits; the tests here stay below
// 256 bytes, where char(i) would wrap.
std::string hex_bytes(size_t n) {
    std::string b;
    for (size_t i = 0; i < n; i++) b += char(i);
    return b;
}

// Two uppercase hex digits for each byte value from `from` on; hex_text(64, 6) is "404142434445".
std::string hex_text(size_t from, size_t n) {
    static const char digits[] = "0123456789ABCDEF";
    std::string t;
    for (size_t i = from; i < from + n; i++) t += {digits[(i >> 4) & 15], digits[i & 15]};
    return t;
}

}  // namespace

// Up to 31 bytes stay on one line inside #{}; from 32 on, the digits go on their own lines of 32
// bytes (64 digits), so 70 bytes give lines of 32, 32 and 6 between line feeds. Mold and form
// agree.
TEST_F(MoldBinary, Base16ByDefaultWithLinesOf32Bytes) {
    const MoldCase cases[] = {
        {"empty", bytes(""), "#{}", "#{}"},
        {"short", bytes("\x01\xAB"), "#{01AB}", "#{01AB}"},
        {"31 bytes on one line", bytes(hex_bytes(31)), "#{" + hex_text(0, 31) + "}", "#{" + hex_text(0, 31) + "}"},
        {"32 bytes on their own line", bytes(hex_bytes(32)), "#{\n" + hex_text(0, 32) + "\n}",
         "#{\n" + hex_text(0, 32) + "\n}"},
        {"70 bytes", bytes(hex_bytes(70)),
         "#{\n" + hex_text(0, 32) + "\n" + hex_text(32, 32) + "\n" + hex_text(64, 6) + "\n}",
         "#{\n" + hex_text(0, 32) + "\n" + hex_text(32, 32) + "\n" + hex_text(64, 6) + "\n}"},
        {"from the index", at_index(bytes("\x01\x02\x03"), 1), "#{0203}", "#{0203}"},
    };
    expect_texts(cases);
}

// The prefix names the base, except for base 16, and mold and form give the same text; unlike
// enbase_write, which treats 8 as 64, an unknown base here falls back to 16, as does a decimal
// 64.0.
TEST_F(MoldBinary, OtherBasesComeFromTheSystemOptions) {
    struct Case {
        const char* label;
        Value base;
        std::string bytes, mold;
    } cases[] = {
        {"base 64", integer_value(64), "abc", "64#{YWJj}"},
        {"base 64 empty", integer_value(64), "", "64#{}"},
        {"base 64, exactly 64 characters", integer_value(64), std::string(48, 'a'),
         "64#{" + repeated("YWFh", 16) + "}"},
        {"base 2", integer_value(2), "a\x80", "2#{0110000110000000}"},
        {"an unknown base is 16", integer_value(8), "\xFF", "#{FF}"},
        {"a base that is not an integer is 16", decimal_value(64.0), "\xFF", "#{FF}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A new setting is appended for every case, and each case expects its own base to be the
        // one used.
        set_binary_base(c.base);
        EXPECT_EQ(molded(bytes(c.bytes)), c.mold);
        EXPECT_EQ(formed(bytes(c.bytes)), c.mold);
    }
}

// 48 zero bytes encode to exactly one line of 64 characters and, like the 48-byte case above, stay
// on one line; 49 bytes need a second line holding "AA==", and 96 bytes fill two whole lines.
TEST_F(MoldBinary, LongBase64IsWrappedEvery64Characters) {
    set_binary_base(integer_value(64));
    const std::string line(64, 'A');  // 48 zero bytes
    struct Case {
        size_t n;
        std::string mold;
    } cases[] = {
        {49, "64#{\n" + line + "\nAA==\n}"},
        {96, "64#{\n" + line + "\n" + line + "\n}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(molded(bytes(std::string(c.n, '\0'))), c.mold);
    }
}

TEST(MoldBlocks, BlocksParensWordsAndPaths) {
    Value with_newline = block({integer_value(1)});
    // The newline flag adds a line feed before the closing bracket in mold only; form ignores it.
    with_newline.as.ser.series->newline = 1;
    // The same block appears twice side by side; being molded twice is not being inside itself, so
    // both copies are written out in full.
    Value shared = block({integer_value(1)});
    // Form drops the brackets of nested blocks but keeps parens; a path element that is neither a
    // word nor an integer molds as "?"; a lit-path molds from its head whatever its index; an
    // empty set-path is a lone ":".
    const MoldCase cases[] = {
        {"empty block", block({}), "[]", ""},
        {"flat block", block({integer_value(1), integer_value(2)}), "[1 2]", "1 2"},
        {"nested form drops brackets",
         block({integer_value(1), block({integer_value(2), integer_value(3)}), str("x")}),
         "[1 [2 3] \"x\"]", "1 2 3 x"},
        {"paren keeps its brackets in form", block({str("x"), block({integer_value(2)})}, TypeId::Paren),
         "(\"x\" [2])", "(x 2)"},
        {"loaded block ends with a line feed when molded", with_newline, "[1\n]", "1"},
        {"from the index", at_index(block({integer_value(1), integer_value(2)}), 1), "[2]", "2"},
        {"a block twice is no cycle", block({shared, shared}), "[[1] [1]]", "1 1"},
        {"word", word(TypeId::Word, "abc"), "abc", "abc"},
        {"set-word", word(TypeId::SetWord, "abc"), "abc:", "abc:"},
        {"get-word", word(TypeId::GetWord, "abc"), ":abc", ":abc"},
        {"lit-word", word(TypeId::LitWord, "abc"), "'abc", "'abc"},
        {"refinement", word(TypeId::Refinement, "a/b"), "/a/b", "/a/b"},
        {"path", block({word(TypeId::Word, "a"), word(TypeId::GetWord, "b"), integer_value(-2)}, TypeId::Path),
         "a/b/-2", "a/b/-2"},
        {"path with a string element", block({word(TypeId::Word, "a"), str("b")}, TypeId::Path), "a/?", "a/?"},
        {"set-path", block({word(TypeId::Word, "a"), word(TypeId::Word, "b")}, TypeId::SetPath), "a/b:", "a/b:"},
        {"get-path", block({word(TypeId::Word, "a"), integer_value(1)}, TypeId::GetPath), ":a/1", ":a/1"},
        {"lit-path ignores its index",
         at_index(block({word(TypeId::Word, "a"), word(TypeId::Word, "b")}, TypeId::LitPath), 1), "'a/b", "'a/b"},
        {"empty set-path", block({}, TypeId::SetPath), ":", ":"},
    };
    expect_texts(cases);
}

// mold_only strips just the outermost brackets of a block or paren, so inner blocks keep theirs,
// and any other value molds as usual.
TEST(MoldBlocks, MoldOnlyDropsTheOuterBrackets) {
    struct Case {
        const char* label;
        Value value;
        const char* text;
    } cases[] = {
        {"block", block({integer_value(1), integer_value(2)}), "1 2"},
        {"paren", block({integer_value(1)}, TypeId::Paren), "1"},
        {"empty block", block({}), ""},
        {"not a block", str("ab"), "\"ab\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Value out;
        mold_only(out, c.value);
        EXPECT_EQ(std::string(series_text(out.as.ser.series)), c.text);
    }
}

TEST(MoldEntryPoints, TextsForNativesAndTheStructHook) {
    Value b = block({str("a b"), integer_value(1)});
    // form_cstr and mold_cstr return the same texts as form and mold, as C strings for the
    // natives.
    EXPECT_STREQ(form_cstr(b), "a b 1");
    EXPECT_STREQ(mold_cstr(b), "[\"a b\" 1]");

    // The hook writes a struct's text wherever one is molded, here inside a block.
    set_struct_molder([](Series* out, const Value&) { series_append_text(out, "make struct! [a [int]] [1]"); });
    EXPECT_EQ(molded(block({typed(TypeId::Struct)})), "[make struct! [a [int]] [1]]");
    // Clearing the hook brings back the fixed text used when no foreign layer is installed.
    set_struct_molder(nullptr);
    EXPECT_EQ(molded(typed(TypeId::Struct)), "make struct! [] []");
}

TEST(MoldBlocks, BlocksThatContainThemselvesAreCut) {
    Value direct = block({integer_value(1)});
    // The block now holds itself as its second element.
    series_append_value(direct.as.ser.series, direct);
    Value paren = block({integer_value(1)}, TypeId::Paren);
    series_append_value(paren.as.ser.series, paren);
    Value outer = block({});
    Value inner = block({outer});
    // outer holds inner and inner holds outer, so the cycle passes through a second block.
    series_append_value(outer.as.ser.series, inner);
    Value body = block({});
    Value fn = function(block({}), body);
    // The function's body holds the function, so molding the body meets the function again.
    series_append_value(body.as.ser.series, fn);
    // A block seen again while it is being molded becomes "[...]" in mold and "..." in form, while
    // a paren keeps its "(...)"; through the function, its spec and body are written once before
    // the repeat is cut.
    const MoldCase cases[] = {
        {"directly", direct, "[1 [...]]", "1 ..."},
        {"paren", paren, "(1 (...))", "(1 (...))"},
        {"through another block", outer, "[[[...]]]", "..."},
        {"through a function body", fn, "func [][func [][...]]", "func [][func [][...]]"},
    };
    expect_texts(cases);
}

TEST(MoldTimes, TimesDatesAndMoney) {
    Value plain_date, timed_date, seconds_date, fraction_date, zoned_date, early_date;
    set_date(plain_date, 10957, false, 0, 0, 0);  // 1 January 2000
    // Arguments after the day are a time flag, seconds, nanoseconds and a zone in minutes: 330
    // minutes shows as +5:30.
    set_date(timed_date, 10957, true, 10 * 3600 + 30 * 60, 0, 330);
    // A zone of -480 minutes shows as -8:00, and 36005 seconds as 10:00:05.
    set_date(seconds_date, 10957, true, 10 * 3600 + 5, 0, -480);
    // 59 seconds plus 250000000 nanoseconds shows as 0:00:59.25, with trailing zeros dropped.
    set_date(fraction_date, 10957, true, 59, 250000000, 0);
    // 59 days after 1 January 2000 is 29 February; with the time flag off the 90-minute zone is
    // written straight after the date as +1:30.
    set_date(zoned_date, 10957 + 59, false, 0, 0, 90);
    set_date(early_date, days_from_civil(5, 3, 5), false, 0, 0, 0);
    // time_of takes seconds and nanoseconds: -2 seconds with +750000000 nanoseconds is -1.25
    // seconds, so -0:00:01.25; 123 nanoseconds needs all nine fraction digits. Money counts
    // ten-thousandths, so 19990 is 1.999 and truncates to $1.99.
    const MoldCase cases[] = {
        {"whole hours and minutes", time_of(5400), "1:30", "1:30"},
        {"seconds and a fraction", time_of(5405, 500000000), "1:30:05.5", "1:30:05.5"},
        {"negative", time_of(-1800), "-0:30", "-0:30"},
        {"negative with a fraction", time_of(-5405, -500000000), "-1:30:05.5", "-1:30:05.5"},
        {"fraction of the other sign", time_of(-2, 750000000), "-0:00:01.25", "-0:00:01.25"},
        {"zero", time_of(0), "0:00", "0:00"},
        {"only a fraction", time_of(0, 123), "0:00:00.000000123", "0:00:00.000000123"},
        {"beyond a day", time_of(100 * 3600 + 59), "100:00:59", "100:00:59"},
        {"date", plain_date, "1-Jan-2000", "1-Jan-2000"},
        {"date with time and zone", timed_date, "1-Jan-2000/10:30+5:30", "1-Jan-2000/10:30+5:30"},
        {"date with seconds, zone behind", seconds_date, "1-Jan-2000/10:00:05-8:00", "1-Jan-2000/10:00:05-8:00"},
        {"date with a fraction", fraction_date, "1-Jan-2000/0:00:59.25", "1-Jan-2000/0:00:59.25"},
        {"zone without time", zoned_date, "29-Feb-2000+1:30", "29-Feb-2000+1:30"},
        {"four-digit year", early_date, "5-Mar-0005", "5-Mar-0005"},
        {"money truncates to cents", money(19990), "$1.99", "$1.99"},
        {"negative money", money(-15000), "-$1.50", "-$1.50"},
        {"zero money", money(0), "$0.00", "$0.00"},
        {"large money", money(INT64_MIN), "-$922337203685477.58", "-$922337203685477.58"},
    };
    expect_texts(cases);
}

TEST(MoldObjects, FieldsIndentedByDepth) {
    Value inner = object({{"x", integer_value(1)}});
    // The field named self is left out; a word value gets a quote, a set-word does not; a nested
    // object is indented four spaces deeper than its field.
    Value obj = object({{"self", none_value()},
                        {"a", str("s t")},
                        {"b", word(TypeId::Word, "w")},
                        {"c", word(TypeId::SetWord, "v")},
                        {"d", inner}});
    // Only a field spelled exactly "self" is skipped, so "Self" is written.
    Value self_like = object({{"Self", integer_value(1)}});
    // Form still writes objects as "make object!", but string fields lose their quotes; inside a
    // block the object's fields are indented one level deeper.
    const MoldCase cases[] = {
        {"fields, self skipped, words quoted", obj,
         "make object! [\n    a: \"s t\"\n    b: 'w\n    c: v:\n    d: make object! [\n        x: 1\n    ]\n]",
         "make object! [\n    a: s t\n    b: 'w\n    c: v:\n    d: make object! [\n        x: 1\n    ]\n]"},
        {"inside a block", block({inner}), "[make object! [\n        x: 1\n    ]]",
         "make object! [\n        x: 1\n    ]"},
        {"only the exact name self is skipped", self_like, "make object! [\n    Self: 1\n]",
         "make object! [\n    Self: 1\n]"},
        {"empty", object({}), "make object! [\n]", "make object! [\n]"},
    };
    expect_texts(cases);
}

TEST(MoldObjects, ObjectsThatContainThemselvesAreCut) {
    Value obj = object({{"a", integer_value(1)}});
    // The object holds itself directly and, on the next line, inside a block; both molds are cut
    // to "make object! [...]".
    add_field(obj, "me", obj);
    add_field(obj, "list", block({obj}));
    EXPECT_EQ(molded(obj),
              "make object! [\n    a: 1\n    me: make object! [...]\n    list: [make object! [...]]\n]");

    // A ring of 100 objects is cut where it comes back to the first.
    Value first = object({});
    Value next = first;
    // Each new object's n field points at the one made before it, so the chain runs back to first.
    for (int i = 0; i < 99; i++) {
        Value o = object({{"n", next}});
        next = o;
    }
    // Closing the ring: first now points at the last object made, a hundred objects in all.
    add_field(first, "n", next);
    std::string text = molded(first);
    // Only one cut marker appears, so each object in the ring is written once before the mold
    // meets first again.
    EXPECT_EQ(text.find("make object! [...]"), text.rfind("make object! [...]"));
    // The cut comes at the hundredth level, indented 4 × 100 spaces.
    EXPECT_NE(text.find(std::string(4 * 100, ' ') + "n: make object! [...]"), std::string::npos);
}

namespace {

// The fields a port molds, in the order they are written; the test object sets only a few of them.
const char* const port_fields[] = {
    "scheme", "host", "port-id", "user", "pass", "target", "path", "proxy", "access", "allow",
    "buffer-size", "limit", "handler", "status", "size", "date", "url", "sub-port", "locals",
    "state", "timeout", "local-ip", "local-service", "remote-service", "last-remote-service",
    "direction", "key", "strength", "algorithm", "block-chaining", "init-vector", "padding",
    "async-modes", "remote-ip", "local-port", "remote-port", "backlog", "device", "speed",
    "data-bits", "parity", "stop-bits", "rts-cts", "user-data", "awake",
};

// The port layout with `indent` spaces before each field line; host and
// port-id are set, every other field is none.
std::string port_lines(const std::string& indent, const char* host) {
    std::string lines;
    for (const char* name : port_fields) {
        // host is given as already-molded text; port-id is always 80 and every other field is
        // none.
        std::string value = std::strcmp(name, "host") == 0 ? host : std::strcmp(name, "port-id") == 0 ? "80" : "none";
        // Lines are joined by line feeds, with none after the last one.
        lines += (lines.empty() ? "" : "\n") + indent + name + ": " + value;
    }
    return lines;
}

}  // namespace

// An object whose __kind is the word tcp molds as a port: __kind and fields not in the port list
// are left out, every port field is written, and the word host is quoted in mold but not in form.
// Form drops the make port! wrapper and ends with a line feed.
TEST(MoldObjects, PortsShowTheirFixedFields) {
    Value port = object({{"__kind", word(TypeId::Word, "tcp")},
                         {"extra", integer_value(9)},
                         {"port-id", integer_value(80)},
                         {"host", word(TypeId::Word, "example")}});
    EXPECT_EQ(molded(port), "make port! [\n" + port_lines("    ", "'example") + "\n]");
    EXPECT_EQ(formed(port), port_lines("    ", "example") + "\n");
    EXPECT_EQ(molded(block({port})), "[make port! [\n" + port_lines("        ", "'example") + "\n    ]]");

    Value string_host = object({{"__kind", word(TypeId::Word, "file")},
                                {"port-id", integer_value(80)},
                                {"host", str("a b")}});
    // A string host keeps its quotes even when formed.
    EXPECT_EQ(formed(string_host), port_lines("    ", "\"a b\"") + "\n");
}

TEST(MoldObjects, OnlyExactPortKindsMakeAPort) {
    // A kind in capitals or given as a string makes an ordinary object, so __kind appears as a
    // field.
    const MoldCase cases[] = {
        {"kind in capitals", object({{"__kind", word(TypeId::Word, "TCP")}}),
         "make object! [\n    __kind: 'TCP\n]", "make object! [\n    __kind: 'TCP\n]"},
        {"kind as a string", object({{"__kind", str("udp")}}), "make object! [\n    __kind: \"udp\"\n]",
         "make object! [\n    __kind: udp\n]"},
    };
    expect_texts(cases);
    // Each of these exact kinds, given as words, molds as a port.
    for (const char* kind : {"udp", "file", "console"}) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(molded(object({{"__kind", word(TypeId::Word, kind)}})).rfind("make port! [", 0), 0u);
    }
}

TEST(MoldObjects, ErrorsShowTheirCell) {
    auto* math = alloc_new<ErrorCell>();
    *math = {400, "math", "zero-divide", {}, {}, nullptr};
    auto* no_value = alloc_new<ErrorCell>();
    *no_value = {300, "script", "no-value", {"foo", nullptr, nullptr}, {ErrorArgKind::Word}, nullptr};
    auto* expect_arg = alloc_new<ErrorCell>();
    *expect_arg = {303, "script", "expect-arg", {"checksum", "data", "any-string! binary!"},
                   {ErrorArgKind::Word, ErrorArgKind::Word, ErrorArgKind::TypeList}, nullptr};
    auto* user = alloc_new<ErrorCell>();
    *user = {800, "user", "boom", {"boom", "say \"x\"", "x"},
             {ErrorArgKind::String, ErrorArgKind::String, ErrorArgKind::LitWord}, nullptr};
    // Only the code is set, so type and id are null and mold as user and error.
    auto* unnamed = alloc_new<ErrorCell>();
    unnamed->code = 800;
    // How an argument is shown follows its kind: a word bare, a type list in brackets, a string
    // quoted or braced by the string rules, a lit-word with a quote. A cell with code 0 and a null
    // cell both mold as make error! "".
    const MoldCase cases[] = {
        {"no arguments", error_value(math), "make error! [code: 400 type: math id: zero-divide]",
         "make error! [code: 400 type: math id: zero-divide]"},
        {"word argument", error_value(no_value), "make error! [code: 300 type: script id: no-value arg1: foo]",
         "make error! [code: 300 type: script id: no-value arg1: foo]"},
        {"type list", error_value(expect_arg),
         "make error! [code: 303 type: script id: expect-arg arg1: checksum arg2: data arg3: [any-string! binary!]]",
         "make error! [code: 303 type: script id: expect-arg arg1: checksum arg2: data arg3: [any-string! binary!]]"},
        {"strings and a lit-word", error_value(user),
         "make error! [code: 800 type: user id: boom arg1: \"boom\" arg2: {say \"x\"} arg3: 'x]",
         "make error! [code: 800 type: user id: boom arg1: \"boom\" arg2: {say \"x\"} arg3: 'x]"},
        {"null type and id", error_value(unnamed), "make error! [code: 800 type: user id: error]",
         "make error! [code: 800 type: user id: error]"},
        {"all-zero cell", error_value(alloc_new<ErrorCell>()), "make error! \"\"", "make error! \"\""},
        {"no cell", error_value(nullptr), "make error! \"\"", "make error! \"\""},
    };
    expect_texts(cases);
}

TEST(MoldImages, PixelsAndTransparency) {
    Value opaque;
    make_image(opaque, 2, 1);
    // Four bytes per pixel; both pixels have a zero fourth byte, so only the first three bytes of
    // each appear and no second binary follows.
    const uint8_t two[] = {0xFF, 0x00, 0x80, 0, 0x01, 0x02, 0x03, 0};
    std::memcpy(opaque.as.img.image->pixels, two, sizeof two);
    Value clear;
    make_image(clear, 11, 1);
    // Setting the fourth byte of the eleventh pixel adds a second binary for those bytes; the
    // first binary breaks its lines every ten pixels (60 digits), the second every ten bytes (20
    // digits).
    clear.as.img.image->pixels[10 * 4 + 3] = 0xAB;
    const std::string zeros10 = std::string(60, '0');
    Value bits;
    make_bitset(bits);
    // Bytes 0 and 31 of the bitset are set, so its 32 bytes mold as 81, sixty zeros and 10 on one
    // line.
    series_bytes(bits.as.ser.series)[0] = 0x81;
    series_bytes(bits.as.ser.series)[31] = 0x10;
    Value short_bits = bits;
    // Gives the copy its own series holding one byte, which molds as "#{\n0F}" with no line feed
    // before the brace.
    short_bits.as.ser.series = series_new(SeriesKind::Bytes, 4);
    series_append_byte(short_bits.as.ser.series, 0x0F);
    const MoldCase cases[] = {
        {"opaque", opaque, "make image! [2x1 #{\nFF0080010203\n}]", "make image! [2x1 #{\nFF0080010203\n}]"},
        {"transparent, lines of ten pixels", clear,
         "make image! [11x1 #{\n" + zeros10 + "\n000000\n} #{\n" + std::string(20, '0') + "\nAB\n}]",
         "make image! [11x1 #{\n" + zeros10 + "\n000000\n} #{\n" + std::string(20, '0') + "\nAB\n}]"},
        {"no record", typed(TypeId::Image), "make image! []", "make image! []"},
        {"bitset", bits, "make bitset! #{\n81" + std::string(60, '0') + "10\n}",
         "make bitset! #{\n81" + std::string(60, '0') + "10\n}"},
        {"short bitset", short_bits, "make bitset! #{\n0F}", "make bitset! #{\n0F}"},
    };
    expect_texts(cases);
}

namespace {

// A block nested `depth` deep around an empty one.
Value nested_blocks(int depth) {
    // Each level is a new series with room for one value holding the level below, so depth levels
    // wrap the empty block and depth + 1 blocks are made.
    Value v = block({});
    for (int i = 0; i < depth; i++) {
        Value outer;
        set_series(outer, TypeId::Block, series_new(SeriesKind::Values, 1), 0);
        series_append_value(outer.as.ser.series, v);
        v = outer;
    }
    return v;
}

// Entry point for alloc_run_on_stack: result points at a std::string that receives the mold of
// 100000 levels; the return value is not checked here.
int mold_deep_on_this_stack(void* result) {
    *static_cast<std::string*>(result) = molded(nested_blocks(100000));
    return 0;
}

}  // namespace

TEST(MoldDeep, DeepNestingRaisesOnASmallStack) {
    Value top = block({integer_value(1), nested_blocks(200000)});
    bool raised = false;
    {
        // The catcher is built outside the try block so it is still active while molded raises.
        ErrorCatcher catcher;
        try {
            // 200000 levels deep on the test thread's own stack is expected to raise rather than
            // crash.
            molded(top);
        } catch (const RaisedError&) {
            raised = true;
        }
    }
    ASSERT_TRUE(raised);
    EXPECT_STREQ(error_id, "stack-overflow");
    // Nothing of the abandoned mold is left behind: the depth is back to 0 and
    // the outer block is no longer marked as being molded.
    EXPECT_EQ(molded(object({{"a", integer_value(1)}})), "make object! [\n    a: 1\n]");
    // Dropping the deep block leaves [1]; molding it without a "[...]" cut shows that the
    // abandoned mold no longer marks the outer block.
    series_truncate(top.as.ser.series, 1);
    EXPECT_EQ(molded(top), "[1]");
}

TEST(MoldDeep, DeepNestingMoldsOnTheInterpreterStack) {
    std::string text;
    // Runs the mold on a 256 MiB stack, where 100000 levels fit.
    alloc_run_on_stack(size_t(256) << 20, mold_deep_on_this_stack, &text);
    // 100000 wrapping levels plus the innermost empty block give 100001 brackets on each side,
    // with no spaces between them.
    EXPECT_EQ(text, std::string(100001, '[') + std::string(100001, ']'));
}
