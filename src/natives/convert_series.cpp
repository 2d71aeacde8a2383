// Conversions to series, words, paths, objects, datatypes, images and bitsets.
#include <algorithm>

#include "core/context.h"
#include "core/error.h"
#include "core/series.h"
#include "core/symbol.h"
#include "natives/construct.h"
#include "natives/convert.h"
#include "natives/convert_internal.h"
#include "text/molder.h"
#include "text/scanner.h"

namespace qv {

// Stays null until the GUI layer assigns it, and to_image raises while it is null.
Value& (*face_renderer)(Value& out, const Value& face) = nullptr;

namespace {

// The highest id whose name `to datatype!` matches by spelling.
constexpr int last_named_type = int(TypeId::Bitset);

// Returns the formed text as a new value, so callers keep it alive while they view it with
// text_of.
Value formed(const Value& v) {
    Value text;
    return mold_value(text, v, MoldMode::Form);
}

// A new block or paren holding one value.
Value& holding(Value& out, TypeId type, const Value& v) {
    Value element = v;  // out may be the very cell v is in
    // Builds a block and relabels it, so the same helper serves both block and paren.
    make_block(out).type = type;
    series_append_value(out.as.ser.series, element);
    return out;
}

Value& scanned(Value& out, std::string_view text) {
    // load_text reads every value of the text, unlike the single value taken by first_scanned.
    load_text(out, text, nullptr);
    out.as.ser.series->newline = 0;
    return out;
}

// Bytes of the image in the order blue, green, red, transparency.
Value& image_bytes(Value& out, const ImageRecord* img) {
    // The multiplication is done in 64 bits, so width times height times 4 cannot overflow int.
    // Swapping the first and third byte of each 4-byte pixel gives the order named above.
    int64_t n = int64_t(img->width) * img->height * 4;
    make_binary(out, img->pixels, n);
    uint8_t* p = series_bytes(out.as.ser.series);
    for (int64_t i = 0; i < n; i += 4) std::swap(p[i], p[i + 2]);
    return out;
}

// Segments between slashes: digits alone make an integer, anything else
// a word; empty segments are skipped.
void append_path_segments(Series* path, std::string_view text) {
    while (!text.empty()) {
        // When no slash is left, find returns npos and the minimum clamps it to the remaining
        // size, which ends the loop.
        size_t end = std::min(text.find('/'), text.size());
        std::string_view segment = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        // "a//b/" yields only a and b.
        if (segment.empty()) continue;
        Value item;
        int64_t n = 0;
        // "a/12" gives the word a and the integer 12. A long run of digits saturates as
        // read_integer does.
        if (std::all_of(segment.begin(), segment.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            read_integer(segment, n);
            set_integer(item, n);
        } else {
            set_word(item, TypeId::Word, segment);
        }
        series_append_value(path, item);
    }
}

Value* datatype_word_value(std::string_view name) {
    // Only a word that currently refers to a datatype value counts. A word bound to anything else
    // falls through to the spelling match.
    Value* found = lookup_word(current_context, intern(name));
    return found && found->type == TypeId::Datatype ? found : nullptr;
}

// Folds only ASCII letters, so other bytes compare exactly.
char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? char(c + ('a' - 'A')) : c; }

bool same_text_folded(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return ascii_lower(x) == ascii_lower(y); });
}

}  // namespace

bool string_text(const Value& v, std::string_view& text) {
    // A string without a series counts as not a string, so such a value is formed or falls back
    // like any other value.
    if (v.type != TypeId::String || !v.as.ser.series) return false;
    text = text_of(v);
    return true;
}

Value& to_string(Value& out, const Value& v) { return mold_value(out, v, MoldMode::Form); }

// A char gives one byte. A tuple gives its tuple_len bytes, capped at tuple_max. An image with
// pixel data gives its pixel bytes.
Value& to_binary(Value& out, const Value& v) {
    std::string_view text;
    switch (v.type) {
        case TypeId::Char: return make_binary(out, &v.as.chr, 1);
        case TypeId::Tuple: return make_binary(out, v.as.tuple, std::min<int>(v.tuple_len, tuple_max));
        case TypeId::Image:
            if (v.as.img.image) return image_bytes(out, v.as.img.image);
            break;
        default: break;
    }
    // Any other non-string value gives the bytes of its formed text.
    if (!string_text(v, text)) {
        Value text_value = formed(v);
        text = text_of(text_value);
    }
    return make_binary(out, text.data(), int64_t(text.size()));
}

Value& to_block(Value& out, const Value& v) {
    std::string_view text;
    // Strings and binaries are loaded as source. Any other value is wrapped as the single element
    // of a new block.
    if (string_text(v, text)) return scanned(out, text);
    if (v.type == TypeId::Binary && v.as.ser.series) {
        const Series* s = v.as.ser.series;
        // For a binary, the bytes are read from series_text up to the series tail.
        return scanned(out, {series_text(s), size_t(s->tail)});
    }
    return holding(out, TypeId::Block, v);
}

Value& to_paren(Value& out, const Value& v) {
    // A block is relabelled as a paren over its own series and index, not wrapped. Any other
    // value, including a paren without a series, is wrapped.
    if (v.type == TypeId::Block && v.as.ser.series) return set_series(out, TypeId::Paren, v.as.ser.series, v.as.ser.index);
    return holding(out, TypeId::Paren, v);
}

Value& to_any_word(Value& out, TypeId target, const Value& v) {
    std::string_view text;
    // Any word keeps its symbol and binding, and only its type changes to the target.
    if (is_any_word(v.type)) return set_word_symbol(out, target, v.as.word.name, v.as.word.binding);
    if (string_text(v, text)) return set_word(out, target, text);
    // Other values use their formed text as the word's spelling.
    Value text_value = formed(v);
    return set_word(out, target, text_of(text_value));
}

Value& to_any_path(Value& out, TypeId target, const Value& v) {
    std::string_view text;
    Value source = v;  // out may be the very cell v is in
    make_block(out).type = target;
    Series* path = out.as.ser.series;
    // Another kind of path is read like a block rather than lost.
    if (is_any_block(source.type) && source.as.ser.series)
        series_insert_values(path, 0, value_at(source), value_length(source));
    else if (string_text(source, text))
        append_path_segments(path, text);
    else if (is_any_word(source.type))
        series_append_value(path, source);
    return out;
}

Value& to_file(Value& out, const Value& v) { return to_formed_text(out, TypeId::File, v); }

Value& to_formed_text(Value& out, TypeId target, const Value& v) {
    std::string_view text;
    Value text_value;
    // A file made from a string takes the string's text as it is, without forming. Every other
    // case forms the value.
    if (target == TypeId::File && string_text(v, text)) return make_text(out, target, text);
    text_value = formed(v);
    return make_text(out, target, text_of(text_value));
}

Value& to_object(Value& out, const Value& v) {
    // Only a block serves as the object's spec. Any other value builds the object from none.
    return make_object(out, v.type == TypeId::Block ? v : none_value());
}

Value& to_datatype(Value& out, const Value& v) {
    Value text_value = formed(v);
    std::string_view name = text_of(text_value);
    // A word in the current context that refers to a datatype wins over a match by spelling.
    if (const Value* word_value = datatype_word_value(name)) return out = *word_value;
    // Compares against type_names for ids 0 through last_named_type, ignoring ASCII case. A name
    // matching none of them gives the datatype none.
    for (int id = 0; id <= last_named_type; id++)
        if (same_text_folded(name, type_names[id])) return set_datatype(out, TypeId(id));
    return set_datatype(out, TypeId::None);
}

Value& to_image(Value& out, const Value& v) {
    // A non-object, or an object without data, is returned unchanged.
    if (v.type != TypeId::Object || !v.as.object) return out = v;
    if (!face_renderer) raise_error("native-not-implemented", "to", "image!");
    return face_renderer(out, v);
}

// Every source is handed to make_bitset_from as it is.
Value& to_bitset(Value& out, const Value& v) { return make_bitset_from(out, v); }

}  // namespace qv
