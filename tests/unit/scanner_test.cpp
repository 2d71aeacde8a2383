// Source text to values. Each table row loads a text and compares every
// loaded value, written out by `describe` below as its type and payload.
#include <gtest/gtest.h>

#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/calendar.h"
#include "core/series.h"
#include "core/symbol.h"
#include "text/scanner.h"

namespace qv {
namespace {

std::string describe(const Value& v);

// Each byte prints as two lowercase hex digits, so N bytes give 2N characters; HugeTokens counts
// bytes from the output length this way.
std::string hex_bytes(const Value& v) {
    std::string out;
    char buf[4];
    for (int64_t i = 0; i < value_length(v); ++i) {
        std::snprintf(buf, sizeof buf, "%02x", bytes_at(v)[i]);
        out += buf;
    }
    return out;
}

// Text with control and high bytes shown as \xNN.
std::string shown_text(std::string_view text) {
    std::string out;
    char buf[8];
    // Reading as unsigned char keeps bytes 128 and up from going negative, so they fall into the
    // escaped branch.
    for (unsigned char ch : text) {
        if (ch >= 32 && ch < 127) {
            out += char(ch);
        } else {
            std::snprintf(buf, sizeof buf, "\\x%02x", ch);
            out += buf;
        }
    }
    return out;
}

// A type's name without its "!".
std::string kind_of(const Value& v) {
    std::string name = type_name_of(v);
    // Drops the trailing mark, so "set-word!" gives "set-word".
    return name.substr(0, name.size() - 1);
}

std::string describe_elements(const Value& v, const char* open, const char* close) {
    std::string out = kind_of(v) + open;
    for (int64_t i = 0; i < value_length(v); ++i) {
        if (i) out += ' ';
        out += describe(value_at(v)[i]);
    }
    return out + close;
}

std::string describe_date(const Value& v) {
    // The day count becomes a civil year, month and day; a date written without a year shows year
    // 0, as "3-FEB" does below.
    CivilDate d = civil_from_days(v.as.date.day);
    char buf[96];
    int n = std::snprintf(buf, sizeof buf, "date:%" PRId64 "-%02d-%02d", d.year, d.month, d.day);
    if (v.flags & date_has_time)
        n += std::snprintf(buf + n, sizeof buf - n, "/%" PRId64 "+%d", v.as.date.secs, v.as.date.nanos);
    // The zone is in minutes and prints only when nonzero, so a date ending in Z shows no z part.
    if (v.as.date.zone) std::snprintf(buf + n, sizeof buf - n, "z%d", v.as.date.zone);
    return buf;
}

// One value as "type:payload"; blocks, parens and paths with their elements.
std::string describe(const Value& v) {
    char buf[64];
    switch (v.type) {
    case TypeId::None: return "none";
    case TypeId::Unset: return "unset";
    case TypeId::Logic: return v.as.integer ? "true" : "false";
    case TypeId::Integer: return "int:" + std::to_string(v.as.integer);
    // Money holds ten-thousandths: $1.005 prints as 10050.
    case TypeId::Money: return "money:" + std::to_string(v.as.money);
    case TypeId::Char: return "char:" + std::to_string(v.as.chr);
    case TypeId::Decimal: std::snprintf(buf, sizeof buf, "dec:%.17g", v.as.decimal); return buf;
    case TypeId::Pair: return "pair:" + std::to_string(v.as.pair.x) + "x" + std::to_string(v.as.pair.y);
    case TypeId::Time: return "time:" + std::to_string(v.as.time.secs) + "+" + std::to_string(v.as.time.nanos);
    case TypeId::Date: return describe_date(v);
    case TypeId::Tuple: {
        std::string out = "tuple(" + std::to_string(v.tuple_len) + "):";
        // At least four components print whatever tuple_len says, so a three-part tuple shows a
        // fourth slot, which the tables expect as 255; a longer tuple prints all its parts.
        for (int i = 0; i < std::max(4, int(v.tuple_len)); ++i) out += (i ? "." : "") + std::to_string(v.as.tuple[i]);
        return out;
    }
    case TypeId::Binary: return "binary:" + hex_bytes(v);
    case TypeId::String: return "string:\"" + shown_text(text_of(v)) + "\"";
    case TypeId::File:
    case TypeId::Url:
    case TypeId::Email:
    case TypeId::Issue:
    case TypeId::Tag: return kind_of(v) + ":" + shown_text(text_of(v));
    case TypeId::Block:
    case TypeId::Path:
    case TypeId::SetPath:
    case TypeId::GetPath:
    case TypeId::LitPath: return describe_elements(v, "[", "]");
    case TypeId::Paren: return describe_elements(v, "(", ")");
    default: break;
    }
    // Any word kind prints its spelling, with "(bound!)" appended when it carries a binding; no
    // loaded word in these tables shows it.
    if (is_any_word(v.type)) {
        std::string binding = v.as.word.binding ? "(bound!)" : "";
        return kind_of(v) + ":" + shown_text(v.as.word.name->text) + binding;
    }
    // A type not listed above prints as unexpected with its type name, so it fails the comparison
    // visibly.
    return std::string("unexpected ") + type_name_of(v);
}

Value load(std::string_view text, Value* header = nullptr) {
    Value block;
    load_text(block, text, header);
    return block;
}

// Every top-level value of the loaded text, separated by spaces.
std::string loaded(std::string_view text) {
    Value block = load(text);
    std::string out;
    for (int64_t i = 0; i < value_length(block); ++i) {
        if (i) out += ' ';
        out += describe(value_at(block)[i]);
    }
    return out;
}

struct Case {
    std::string_view source;
    std::string_view expected;
};

void check_table(const std::vector<Case>& cases) {
    for (const Case& c : cases) EXPECT_EQ(loaded(c.source), c.expected) << "source: " << c.source;
}

TEST(ScannerNumbers, IntegersDecimalsTuplesPairsMoney) {
    // Integers saturate at the int64 limits. A tuple clamps each part to 0..255 and keeps at most
    // ten parts, and the eleventh number starts an integer. A pair rounds each half away from
    // zero: 10x-2.6 gives 10x-3 and 2x2.5 gives 2x3. Money is in ten-thousandths, so $1.5e2 is 150
    // times 10000, 1500000.
    check_table({
        {"1 + 2", "int:1 word:+ int:2"},
        {"-5 +7 0 -0", "int:-5 int:7 int:0 int:0"},
        {"9223372036854775807 9223372036854775808", "int:9223372036854775807 int:9223372036854775807"},
        {"-9223372036854775808 -99999999999999999999", "int:-9223372036854775808 int:-9223372036854775808"},
        {"12abc 3@x", "int:12 word:abc int:3 word:@x"},
        {"1.5 1.5e3 1e5 2E-1 .5 -.5 +.25 1.", "dec:1.5 dec:1500 dec:100000 dec:0.20000000000000001 dec:0.5 dec:-0.5 "
                                             "dec:0.25 dec:1"},
        {"1e400 -1e400 1e-400", "dec:inf dec:-inf dec:0"},
        {"1.5e 1e+ 1.a", "dec:1.5 word:e int:1 word:e+ dec:1 word:a"},
        {"1.2.3 1.2.3.4.5", "tuple(3):1.2.3.255 tuple(5):1.2.3.4.5"},
        {"1.300.-2 99999999999.1.1", "tuple(3):1.255.0.255 tuple(3):255.1.1.255"},
        {"1.2.3.4.5.6.7.8.9.10.11", "tuple(10):1.2.3.4.5.6.7.8.9.10 int:11"},
        {"1.2. 1.2.x 1..2", "tuple(2):1.2.0.255 tuple(2):1.2.0.255 word:x tuple(1):1.0.0.255 dec:0.20000000000000001"},
        {"10x-2.6 3x4 1X.5 -2x-0.5 2x2.5 1x1e3", "pair:10x-3 pair:3x4 pair:1x1 pair:-2x-1 pair:2x3 pair:1x1000"},
        {"5x 5x- 1x0x5", "int:5 word:x int:5 word:x- pair:1x0 word:x5"},
        {"$1.005 $-2 $1.5e2 $.5 $1abc", "money:10050 money:-20000 money:1500000 money:5000 money:10000 word:abc"},
        {"$ $abc $-", "word:$ word:$abc word:$-"},
        {"- + . -a -- .. +.5x", "word:- word:+ word:. word:-a word:-- word:.. dec:0.5 word:x"},
    });
}

TEST(ScannerDatesTimes, TimesWithFieldsFractionsAndMeridiem) {
    // Hours and minutes give seconds: 10:30 is 10*3600+30*60 = 37800, pm adds 43200 for 81000, and
    // 12:00am is 0. A fraction after the minutes goes to nanoseconds, so 10:30.5 is 37800 s plus
    // 500000000 ns. 1000000 hours is 3600000000 seconds, which wraps by 2^32 to -694967296.
    check_table({
        {"10:30 10:30:15.25 0:0:5", "time:37800+0 time:37815+250000000 time:5+0"},
        {"10:30pm 12:00am 12:00PM 11:59Am", "time:81000+0 time:0+0 time:43200+0 time:43140+0"},
        {"10:30p 1:00amx", "time:37800+0 word:p time:3600+0 word:x"},
        {"10:30.5 10:", "time:37800+500000000 time:36000+0"},
        // A minus negates the whole time, fraction included.
        {"-1:30 -0:30 -1:30:05.5", "time:-5400+0 time:-1800+0 time:-5405+-500000000"},
        // Fields add up in 32-bit arithmetic.
        {"0:0:99999999999 1000000:00", "time:1215752191+0 time:-694967296+0"},
        {"1:2:3.999999999999999999999", "time:3723+999999999"},
    });
}

TEST(ScannerDatesTimes, DatesZonesAndRollOver) {
    // Month names match on three letters only, so 1-January-2000 reads as 1-Jan followed by a
    // word. Out-of-range fields roll over: month 13 of 2000 is January 2001, and day 0 of March is
    // 29 February. A zone without a colon counts whole hours: -5 is -300 minutes, +0130 is 130
    // hours or 7800, and +5:30 is 330.
    check_table({
        {"1-Jan-2000 1/jan/2000 3-FEB", "date:2000-01-01 date:2000-01-01 date:0-02-03"},
        {"1-January-2000", "date:0-01-01 word:uary-2000"},
        {"2000-01-15 2000/01-15", "date:2000-01-15 date:2000-01-15"},
        {"15-1-2000 2000-13-01 2000-03-00", "date:20-06-22 date:2001-01-01 date:2000-02-29"},
        {"1-Jan-2000/10:30:15.25+5:30", "date:2000-01-01/37815+250000000z330"},
        {"2000-01-15T10:30Z 1-Jan-2000/10 2000-01-15/7:5:3z",
         "date:2000-01-15/37800+0 date:2000-01-01/36000+0 date:2000-01-15/25503+0"},
        // A zone may stand without a time.
        {"2000-01-15-5 2000-01-15+0130", "date:2000-01-15z-300 date:2000-01-15z7800"},
        {"1-xyz 1/2 2000-1/5", "int:1 word:-xyz int:1 word:/2 int:2000 int:-1 word:/5"},
    });
}

TEST(ScannerStrings, QuotedAndBracedStringsWithEscapes) {
    // A caret escapes the next character: ^- is tab, ^/ is newline, ^~ is 127, and a letter in
    // either case gives its control code, so ^a and ^A are both 1. ^(...) takes a name in any
    // case, or hex digits keeping only the low byte, so ^(142) is 0x42, B; an unknown name or a
    // 15-digit code stays as text.
    check_table({
        {"\"abc\" \"\"", "string:\"abc\" string:\"\""},
        {"\"a^\"b^-c^/d^^e^{f^}g^~\"", "string:\"a\"b\\x09c\\x0ad^e{f}g\\x7f\""},
        {"\"^@^A^[^a^z^_^q^1\"", "string:\"\\x00\\x01\\x1b\\x01\\x1a\\x1f\\x111\""},
        {"\"^(tab)^(41)^(142)^(nope)^(TAB)^()^(Line)^(cr)\"", "string:\"\\x09AB(nope)\\x09\\x00\\x0a\\x0d\""},
        {"\"^(0123456789abcd)^(0123456789abcde)\"", "string:\"\\xcd(0123456789abcde)\""},
        {"\"^(tab\"", "string:\"(tab\""},
        {"\"line1\nline2\" \"open", "string:\"line1\\x0aline2\" string:\"open\""},
        {"{a{b}c} {a^}b} {x}} {open", "string:\"a{b}c\" string:\"a}b\" string:\"x\" none string:\"open\""},
        {"{say \"hi\"}", "string:\"say \"hi\"\""},
        // A caret that ends the text stands for itself.
        {"\"ab^", "string:\"ab^\""},
    });
}

TEST(ScannerStrings, CharLiterals) {
    // A char literal takes the first decoded character inside its quote, and an empty one gives 0.
    // In #"ab" the b starts a word and the closing quote opens an empty string.
    check_table({
        {"#\"a\" #\"\" #\"^/\" #\"^(tab)\" #\"^(41)\"", "char:97 char:0 char:10 char:9 char:65"},
        {"#\"a", "char:97"},
        {"#\"", "char:0"},
        {"#\"^", "char:94"},
        {"#\"ab\"", "char:97 word:b string:\"\""},
    });
}

TEST(ScannerWordsPaths, WordKinds) {
    // A leading ' or : and a trailing : decide the word kind, and the trailing colon wins for 'a:
    // and :a:. A lone ' or : is a plain word. A slash followed by a letter or underscore makes a
    // refinement, while /1 stays a word. Control and high bytes stay in the spelling.
    check_table({
        {"a b: :c 'd /e", "word:a set-word:b get-word:c lit-word:d refinement:e"},
        {"'a: :a: ' : :: ::a", "set-word:a set-word:a word:' word:: set-word:: word:::a"},
        {"/ // ** >= /1 /_x /a/b /a:", "word:/ word:// word:** word:>= word:/1 refinement:_x refinement:a/b set-word:/a"},
        {"x\x01y \xff", "word:x\\x01y word:\\xff"},
    });
}

TEST(ScannerWordsPaths, PathKinds) {
    // Empty segments vanish, as a//b shows, and a paren is not part of a path but a separate
    // value. An oversized integer segment saturates, and 1.5 inside a path is a word.
    check_table({
        {"a/b/:c/1/-2", "path[word:a word:b get-word:c int:1 int:-2]"},
        {"a/b: :a/b 'a/b", "set-path[word:a word:b] get-path[word:a word:b] lit-path[word:a word:b]"},
        // A leading ' or : decides the kind before a trailing colon does.
        {"'a/b: :a/b:", "lit-path[word:a word:b] get-path[word:a word:b]"},
        {"a//b/ a/'/'x a/+/-", "path[word:a word:b] path[word:a word:' lit-word:x] path[word:a word:+ word:-]"},
        {"x/(y) +a/b ::a/b", "path[word:x] paren(word:y) path[word:+a word:b] path[get-word::a word:b]"},
        {"a/99999999999999999999/1.5", "path[word:a int:9223372036854775807 word:1.5]"},
    });
}

TEST(ScannerWordsPaths, SpellingsAreInternedCaseSensitively) {
    Value block = load("Print print print");
    const Value* v = value_at(block);
    // Different case gives different symbols, while same_name still treats them as one name.
    EXPECT_NE(v[0].as.word.name, v[1].as.word.name);
    EXPECT_EQ(v[1].as.word.name, v[2].as.word.name);
    EXPECT_TRUE(same_name(v[0].as.word.name, v[1].as.word.name));
}

TEST(ScannerBinaries, HexAndBase64) {
    // Hex pairs make bytes, and a single digit before a break is one byte, so 4 1 42 4 gives 04 01
    // 42 04. A base-64 body after 64# decodes QUJD to 414243 whether braced, quoted or bare.
    check_table({
        {"#{414243} #{} #{4 1 42 4} #{41", "binary:414243 binary: binary:04014204 binary:41"},
        {"#{4x1}", "binary:0401"},
        {"64#{QUJD} 64#{QU I=\n} 64#QUJD", "binary:414243 binary:4142 binary:414243"},
        // A quote closes the data it opened; after a brace it only ends it.
        {"64#\"QUJD\" x", "binary:414243 word:x"},
        {"64#{QUJD\"x\"", "binary:414243 string:\"x\""},
    });
}

TEST(ScannerBinaries, IssuesColoursAndConstructs) {
    // Six hex digits after # make a three-part colour tuple; other lengths make an issue. #[...]
    // names none, true or false, and anything else becomes an issue. Inside a block, #[unset] ends
    // the block, and the stray ] after it ends the whole load, so c is never read.
    check_table({
        {"#ff8000 #FF8000", "tuple(3):255.128.0.255 tuple(3):255.128.0.255"},
        {"#ff80 #abcdefg #12-456", "issue:ff80 issue:abcdefg issue:12-456"},
        {"# #abc def #(x)", "issue: issue:abc word:def issue: paren(word:x)"},
        {"#[none] #[true] #[false] #[other thing] #[none", "none true false issue:other thing none"},
        {"[a #[unset] b] c", "block[word:a] word:b"},
        {"%foo/bar.txt % %a(b)", "file:foo/bar.txt file: file:a paren(word:b)"},
        {"%\"a b\"", "file: string:\"a b\""},
    });
    // Tokens are capped: 61 letters give a 60-letter issue, and the last letter becomes a word. A
    // construct keeps 30 letters and a file keeps 510.
    std::string long_issue = "#" + std::string(61, 'a');
    EXPECT_EQ(loaded(long_issue), "issue:" + std::string(60, 'a') + " word:a");
    std::string long_construct = "#[" + std::string(31, 'b') + "]";
    EXPECT_EQ(loaded(long_construct), "issue:" + std::string(30, 'b') + " word:b");
    std::string long_file = "%" + std::string(511, 'f');
    EXPECT_EQ(loaded(long_file), "file:" + std::string(510, 'f') + " word:f");
}

TEST(ScannerTags, TagsAndAngleWords) {
    // A < followed by a non-space starts a tag that runs to the next >, newlines and quotes
    // included. With no > before the end it is a word, and <= <> > >= stay words.
    check_table({
        {"<a href=x> <b\n>", "tag:a href=x tag:b\\x0a"},
        {"a < b", "word:a word:< word:b"},
        {"<< x >", "tag:< x "},
        {"<= <> > >=", "word:<= word:<> word:> word:>="},
        {"<a", "word:<a"},
        {"<a \"x> y", "tag:a \"x word:y"},
        {"<a <b", "word:<a word:<b"},
    });
}

TEST(ScannerUrlsEmails, LetterTokens) {
    // 1@x starts with a digit and splits into an integer and a word, and ftp:/x, with a single
    // slash, is a path.
    check_table({
        {"http://example.com/a?b=1 user@example.com", "url:http://example.com/a?b=1 email:user@example.com"},
        {"a@b://c mailto:x@y", "url:a@b://c email:mailto:x@y"},
        {"1@x ftp:/x", "int:1 word:@x path[word:ftp: word:x]"},
    });
    // A URL must be shorter than 500 characters; a longer token is a path.
    std::string url = "a://" + std::string(495, 'b');
    EXPECT_EQ(value_at(load(url))[0].type, TypeId::Url);
    url += 'b';
    EXPECT_EQ(value_at(load(url))[0].type, TypeId::Path);
}

TEST(ScannerMalformed, StrayClosersAndBrokenInput) {
    // A closer of the wrong kind closes the innermost open list. A stray ] at top level ends the
    // load, and a stray } gives none. Unclosed lists close at the end of the text, and a comment
    // runs from ; to the end of the line.
    check_table({
        {"[a ) b]", "block[word:a] word:b"},
        {"a ] b", "word:a"},
        {"} a } b", "none word:a none word:b"},
        {"[a [b (c", "block[word:a block[word:b paren(word:c)]]"},
        {"(a] b", "paren(word:a) word:b"},
        {"; comment\n1 ;c", "int:1"},
        {"1;c\n2", "int:1 int:2"},
        {"", ""},
        {" \t\r\n", ""},
    });
    // A NUL byte ends the text, even inside a string or a comment.
    EXPECT_EQ(loaded(std::string_view("a\0b", 3)), "word:a");
    EXPECT_EQ(loaded(std::string_view("\"a\0b\"", 5)), "string:\"a\"");
    EXPECT_EQ(loaded(std::string_view("; a\0\nb", 6)), "");
}

TEST(ScannerLoad, HeaderIsSplitOff) {
    Value header;
    // The keyword matches in any case, and only at the start of the text; the block after it
    // becomes the header and the rest becomes the body.
    Value block = load("QELTA [title: 1] print 1", &header);
    EXPECT_EQ(describe(block), "block[word:print int:1]");
    EXPECT_EQ(describe(header), "block[set-word:title int:1]");

    EXPECT_EQ(describe(load("qelta [] x")), "block[word:x]");  // split even when nobody asks
    block = load("qelta", &header);
    EXPECT_EQ(describe(block), "block[word:qelta]");
    // With no block after the keyword nothing is split off, and header is none.
    EXPECT_EQ(header.type, TypeId::None);
    load("x qelta [] ", &header);
    EXPECT_EQ(header.type, TypeId::None);
    EXPECT_EQ(describe(load("qelta 5 x", &header)), "block[word:qelta int:5 word:x]");
}

TEST(ScannerLoad, OnlyTheOuterBlockHasTheNewlineFlag) {
    Value block = load("[a] (b) \"s\"");
    // Only the loaded top block has newline set to 1; the nested block and paren get 0, and every
    // series starts at index 0.
    EXPECT_EQ(block.as.ser.series->newline, 1);
    const Value* v = value_at(block);
    EXPECT_EQ(v[0].as.ser.series->newline, 0);
    EXPECT_EQ(v[1].as.ser.series->newline, 0);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(v[i].as.ser.index, 0);
}

TEST(ScannerLoad, ScanValueAdvancesOverOneValue) {
    std::string_view text = "  [1 [2]] x ) ";
    size_t pos = 0;
    Value v;
    EXPECT_EQ(describe(scan_value(v, text, &pos)), "block[int:1 block[int:2]]");
    // pos 9 is just past the outer ]: two leading spaces plus seven characters.
    EXPECT_EQ(pos, 9u);
    EXPECT_EQ(describe(scan_value(v, text, &pos)), "word:x");
    // A closer gives unset, the same as the end of the text, and only the position tells them
    // apart.
    EXPECT_EQ(describe(scan_value(v, text, &pos)), "unset");
    EXPECT_EQ(pos, 13u);  // the closer is consumed
    EXPECT_EQ(describe(scan_value(v, text, &pos)), "unset");
    EXPECT_EQ(pos, 14u);  // the end marker leaves the position at the end
    EXPECT_EQ(describe(scan_value(v, text, &pos)), "unset");
    EXPECT_EQ(pos, 14u);

    pos = 0;
    skip_space(" ;x\n\t y", &pos);
    // The spaces, the ; comment, the newline and the tab are skipped, leaving pos on y at 6.
    EXPECT_EQ(pos, 6u);
}

TEST(ScannerLoad, ScanCharDecodesOneCharacter) {
    struct CharCase {
        std::string_view text;
        uint8_t expected;
        size_t end;
    };
    // ^(bat) is no known name, so the caret is dropped and ( comes back as the character with pos
    // at 2; empty text returns 0 without moving.
    const CharCase cases[] = {
        {"ab", 'a', 1}, {"^/x", 10, 2}, {"^(esc)x", 27, 6}, {"^(bat)", '(', 2}, {"^", '^', 1}, {"", 0, 0},
    };
    for (const CharCase& c : cases) {
        size_t pos = 0;
        EXPECT_EQ(scan_char(c.text, &pos), c.expected) << c.text;
        EXPECT_EQ(pos, c.end) << c.text;
    }
}

TEST(ScannerLoad, DelimiterSet) {
    for (char c : std::string_view(" \t\n\r\"()[]{};")) EXPECT_TRUE(is_delimiter(c)) << int(c);
    // The array holds an explicit NUL, and sizeof minus one drops only the terminator, so NUL is
    // tested as a non-delimiter too.
    static const char others[] = "/:<>'@%#$,\0\v\f";
    for (char c : std::string_view(others, sizeof others - 1)) EXPECT_FALSE(is_delimiter(c)) << int(c);
}

// Texts live in a buffer of exactly their size, with no NUL after them, so
// that the address sanitizer catches any read past the end.
Value load_unterminated(const std::string& text) {
    std::unique_ptr<char[]> copy(new char[text.size()]);
    std::memcpy(copy.get(), text.data(), text.size());
    return load(std::string_view(copy.get(), text.size()));
}

TEST(ScannerRobustness, DeepNestingLoadsWithoutRecursion) {
    const int depth = 100000;
    Value block = load_unterminated(std::string(depth, '['));
    int levels = 0;
    // Walks down while each level holds exactly one block; all 100000 unclosed [ must appear as
    // levels.
    for (Value v = block; value_length(v) == 1 && value_at(v)[0].type == TypeId::Block; v = value_at(v)[0]) ++levels;
    EXPECT_EQ(levels, depth);

    Value closed = load_unterminated(std::string(depth, '(') + "x" + std::string(depth, ')') + " y");
    // Every paren closes with x at the bottom, so the top holds the outer paren and y.
    EXPECT_EQ(value_length(closed), 2);
}

TEST(ScannerRobustness, HugeTokens) {
    const size_t mega = 1 << 20;
    // A megabyte of w's comes back as a single word of 510 characters.
    EXPECT_EQ(loaded(std::string(mega, 'w')), "word:" + std::string(510, 'w'));
    Value s = load_unterminated("\"" + std::string(mega, 's'));
    // A string has no cap: its whole megabyte is kept.
    EXPECT_EQ(value_length(value_at(s)[0]), int64_t(mega));
    EXPECT_EQ(loaded(std::string(mega, '9')), "int:9223372036854775807");
    EXPECT_EQ(loaded("1." + std::string(mega, '5')), "dec:1.5555555555555556");
    EXPECT_EQ(loaded("1e" + std::string(mega, '9')), "dec:inf");
    EXPECT_EQ(loaded("1:" + std::string(mega, '7')).substr(0, 5), "time:");
    // A megabyte of hex digits makes half a megabyte of bytes, which print back as a megabyte of
    // digits after the 7 characters of "binary:".
    EXPECT_EQ(loaded("#{" + std::string(mega, 'a')).size(), 7 + mega);

    // Many unclosed tags share one search for '>'.
    std::string angles;
    for (size_t i = 0; i < mega / 2; ++i) angles += "<a";
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(value_length(load_unterminated(angles)), 1);  // "<a<a..." is one token
    angles.clear();
    for (size_t i = 0; i < mega / 3; ++i) angles += "<a ";
    EXPECT_EQ(value_length(load_unterminated(angles)), int64_t(mega / 3));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST(ScannerRobustness, RandomBytes) {
    // A fixed seed gives the same bytes on every run, so a failure repeats.
    std::mt19937 rng(20240611);
    std::string text(1 << 20, '\0');
    for (char& c : text) c = char(rng());
    load_unterminated(text);

    // Short texts drawn from the characters that steer the scanner.
    const std::string_view alphabet = "09+-.:/#$%<>[](){}\"^'@xXeEaAmMpPTZ;,\n 64";
    for (int round = 0; round < 20000; ++round) {
        std::string piece(rng() % 24, ' ');
        for (char& c : piece) c = alphabet[rng() % alphabet.size()];
        Value block = load_unterminated(piece);
        EXPECT_EQ(block.type, TypeId::Block);
        size_t pos = 0;
        Value v;
        // Each scan_value call must move pos forward and stay within the text, or this loop would
        // never end; a stray closer counts as progress because it is consumed.
        while (pos < piece.size()) {
            size_t before = pos;
            scan_value(v, piece, &pos);
            ASSERT_GT(pos, before) << piece;
            ASSERT_LE(pos, piece.size()) << piece;
        }
    }
}

}  // namespace
}  // namespace qv
