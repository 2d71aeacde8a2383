// Source text in, molded text of what it loads out: the scanner and the
// molder checked against each other, one table per topic.
#include <gtest/gtest.h>

#include <string>

#include "core/series.h"
#include "text/molder.h"
#include "text/scanner.h"

using namespace qv;

namespace {

struct Row {
    const char* source;
    const char* molded;  // the loaded values molded, separated by spaces
};

// Loads the text without asking for a header, then molds the whole block back into one text, with
// values separated by spaces.
std::string load_and_mold(std::string_view source) {
    Value block, text;
    load_text(block, source, nullptr);
    block.as.ser.series->newline = 0;  // leave out the final line break of a loaded text
    mold_only(text, block);
    return std::string(text_of(text));
}

void expect_rows(std::initializer_list<Row> rows) {
    for (const Row& r : rows) EXPECT_EQ(load_and_mold(r.source), r.molded) << "source: " << r.source;
}

}  // namespace

TEST(TextRoundTrip, Numbers) {
    // Integers past 64 bits saturate, money is cut to cents ($1.999 gives $1.99), tuple parts
    // clamp to 0..255 (300 gives 255, -2 gives 0), and a six-digit issue loads as a colour tuple.
    expect_rows({
        {"1 + 2", "1 + 2"},
        {"-0 +5 007", "0 5 7"},
        {"1.0 1e20 0.1 .5 -.5 1.5e3", "1.0 1e+20 0.1 0.5 -0.5 1500.0"},
        {"99999999999999999999 -99999999999999999999", "9223372036854775807 -9223372036854775808"},
        {"9 10 99 100 999 1000 9999 10000 99999 100000 1234567890123 -1 -10 -99 -100 -10000",
         "9 10 99 100 999 1000 9999 10000 99999 100000 1234567890123 -1 -10 -99 -100 -10000"},
        {"$1.005 $1.999 $-3.5 -$2", "$1.00 $1.99 -$3.50 -$2"},
        {"10x-2.6 3x4 -1x-1", "10x-3 3x4 -1x-1"},
        {"1.2.3 1.2.3.4.5 1.300.-2", "1.2.3 1.2.3.4.5 1.255.0"},
        {"#ff8000 #ff80 #abcdefg", "255.128.0 #ff80 #abcdefg"},
        {"12abc 1@x", "12 abc 1 @x"},
    });
}

TEST(TextRoundTrip, DatesAndTimes) {
    // Zero seconds are dropped (1:30:00 gives 1:30), 12:00am gives 0:00, and a day past the
    // month's end rolls over (2000-02-30 gives 1-Mar-2000).
    expect_rows({
        {"10:30 1:30:00 1:30:05.5 -0:30 0:00", "10:30 1:30 1:30:05.5 -0:30 0:00"},
        {"-1:30 -1:30:05.5 -0:00:00.25", "-1:30 -1:30:05.5 -0:00:00.25"},
        {"10:30pm 12:00am 12:00pm 1:00AM", "22:30 0:00 12:00 1:00"},
        {"1-Jan-2000 2000-01-15 15-1-2000", "1-Jan-2000 15-Jan-2000 22-Jun-0020"},
        {"1-Jan-2000/10:30:15.25+5:30", "1-Jan-2000/10:30:15.25+5:30"},
        {"1-Jan-2000/10:30+5:30 1-jan-2000/0:00", "1-Jan-2000/10:30+5:30 1-Jan-2000/0:00"},
        {"2000-02-30 1/feb/2001", "1-Mar-2000 1-Feb-2001"},
        {"1-January-2000", "1-Jan-0000 uary-2000"},
        {"2020-03-15T10:30Z", "15-Mar-2020/10:30"},
    });
}

TEST(TextRoundTrip, StringsAndEscapes) {
    // Braced text molds as a quoted string, with a line break written as ^/, unless it holds a
    // double quote, in which case it keeps its braces; a string left open is closed at the end of
    // the text.
    expect_rows({
        {"\"a^/b\" {a\nb}", "\"a^/b\" \"a^/b\""},
        {"\"^(tab)^(41)^(142)^(nope)\"", "\"^-AB(nope)\""},
        {"\"^-^/^^^{^}^~^@^a^Z\"", "\"^-^/^^{}^~^@^A^Z\""},
        {"{a {nested} b}", "\"a {nested} b\""},
        {"{say \"hi\"}", "{say \"hi\"}"},
        {"\"unterminated", "\"unterminated\""},
        {"#\"a\" #\"^/\" #\"\" #\"^\"\"", "#\"a\" #\"^/\" #\"^@\" #\"^\"\""},
    });
}

TEST(TextRoundTrip, WordsAndPaths) {
    // A get-word inside a path loses its colon (a/b/:c gives a/b/c), and #[none], #[true] and
    // #[false] load as those values.
    expect_rows({
        {"a b: :c 'd /e", "a b: :c 'd /e"},
        {"a/b/:c/1/-2", "a/b/c/1/-2"},
        {"a/b: :a/b 'a/b", "a/b: :a/b 'a/b"},
        {"/a/b /1", "/a/b /1"},
        {"'a: ' : ::x", "a: ' : ::x"},
        {"< <= <> > >= // ** + -", "< <= <> > >= // ** + -"},
        {"[a ) b] c", "[a] b"},
        {"(x [y]) #[none] #[true] #[false]", "(x [y]) none true false"},
        {"[#[unset] gone] after", "[] gone"},
    });
}

TEST(TextRoundTrip, BinariesTagsUrlsEmails) {
    // Binaries mold as upper-case base-16 with spaces dropped, and the 64# forms are decoded into
    // the same base-16 form.
    expect_rows({
        {"#{DEADbeef} #{0 1 2} #{}", "#{DEADBEEF} #{000102} #{}"},
        {"64#{SGVsbG8=} 64#\"QQ==\"", "#{48656C6C6F} #{41}"},
        {"<a href=x> a < b", "<a href=x> a < b"},
        {"<< x >", "<< x >"},
        {"http://x.org/a?b=1 ftp://h a@b.c", "http://x.org/a?b=1 ftp://h a@b.c"},
        {"%file.txt %dir/ %\"q\"", "%file.txt %dir/ % \"q\""},
        {"#issue #", "#issue #"},
    });
}

TEST(TextRoundTrip, MalformedInputGivesNearestValues) {
    // Bad input does not stop a load: a stray } becomes none, unclosed blocks are closed, and an
    // odd count of hex digits is padded with 0; a stray ] ends the load, so nothing after it
    // appears.
    expect_rows({
        {"}", "none"},
        {"a } b", "a none b"},
        {"] ignored", ""},
        {"[[[", "[[[]]]"},
        {"#{ABC", "#{AB0C}"},
        {"<tag", "<tag"},
        {"$ $x", "$ $x"},
        {"\"^", "\"^^\""},
    });
}

TEST(TextRoundTrip, HeaderIsSplitOff) {
    Value block, header;
    // A leading QELTA followed by a block is taken as the header.
    load_text(block, "QELTA [title: \"x\"] print 1", &header);
    EXPECT_EQ(header.type, TypeId::Block);
    // The header word matches without regard to case and is left out of the loaded values, even
    // with no header cell asked for.
    EXPECT_EQ(load_and_mold("qelta [] 1"), "1");
    // Without a block after it, QELTA loads as an ordinary word.
    EXPECT_EQ(load_and_mold("QELTA 1 2"), "QELTA 1 2");
    load_text(block, "1 2", &header);
    // When there is no header, the header cell is set to none.
    EXPECT_EQ(header.type, TypeId::None);
}
