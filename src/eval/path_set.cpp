// Set-paths: a/b/c: value assigns into the container that a/b selects.
#include "core/context.h"
#include "core/error.h"
#include "core/series.h"
#include "core/symbol.h"
#include "eval/eval.h"
#include "eval/path.h"
#include "eval/path_parts.h"
#include "core/compare.h"
#include "text/molder.h"

namespace qv {

namespace {

// Where the assignment lands: the container value and, when it came from a
// variable or an object field, that slot (scalars are changed in place).
struct Target {
    // This is a copy. Changes to a scalar only last when they are made through `slot`.
    Value container;
    Value* slot = nullptr;
};

// When the head is a word, its variable slot is kept so that a scalar in it can be changed. Any
// other head is evaluated and has no slot. Each segment before `last` that selects from an object
// moves `slot` to that field, and a missing field raises no-field.
Target find_target(const Value& path, int64_t last) {
    Target t;
    if (path_segment(path, 0).type == TypeId::Word) {
        t.slot = head_word_slot(path);
        // If the head word has no slot, the container stays a default value.
        if (t.slot) t.container = *t.slot;
    } else {
        eval_path_head(t.container, path);
    }
    for (int64_t i = 1; i < last && t.container.type == TypeId::Object; i++) {
        Value sel = path_selector(path_segment(path, i));
        Value* field = object_field(t.container, sel);
        if (!field) raise_error("no-field", selector_text(sel, "?"), nullptr);
        t.slot = field;
        t.container = *field;
    }
    return t;
}

// Element n (from 1 at the index) of a series, raising when outside it.
int64_t checked_offset(const Value& series, const Value& key) {
    // The key counts from 1 at the series index and must lie within `value_length`. Example: at
    // index 2, key 3 gives offset 4.
    int64_t n = key.as.integer;
    if (n < 1 || n > value_length(series)) raise_error("out-of-range", nullptr, nullptr);
    return value_index(series) + n - 1;
}

void assign_object(const Value& object, const Value& key, const Value& v) {
    Symbol* name = selector_symbol(key);
    if (!name) raise_error("no-field", "?", nullptr);
    context_set(object.as.object, name, v);
}

// The first cell equal to the key has the cell after it replaced. A match in the last cell has no
// following cell and so does not count. Without a match, the key and value are appended as a new
// pair.
void assign_block_word(const Value& block, const Value& key, const Value& v) {
    int64_t n = value_length(block);
    Value* items = value_at(block);
    for (int64_t i = 0; i + 1 < n; i++) {
        if (values_equal(items[i], key, false)) {
            items[i + 1] = v;
            return;
        }
    }
    series_append_value(block.as.ser.series, key);
    series_append_value(block.as.ser.series, v);
}

// Integer keys write at the checked offset, and word keys work only in blocks, not in parens. Any
// other key does nothing.
void assign_values(const Value& series, const Value& key, const Value& v) {
    if (key.type == TypeId::Integer)
        series_values(series.as.ser.series)[checked_offset(series, key)] = v;
    else if (key.type == TypeId::Word && series.type == TypeId::Block)
        assign_block_word(series, key, v);
}

uint8_t byte_for(const Value& v) {
    if (v.type == TypeId::Char) return v.as.chr;
    if (v.type == TypeId::Integer) return uint8_t(v.as.integer & 0xFF);
    // Any value other than a char or an integer stores the first byte of its formed text.
    return uint8_t(form_cstr(v)[0]);
}

void assign_bytes(const Value& series, const Value& key, const Value& v) {
    if (key.type != TypeId::Integer) return;
    int64_t offset = checked_offset(series, key);
    series_bytes(series.as.ser.series)[offset] = byte_for(v);
}

// A pixel takes a tuple's colour and, from a 4-part tuple, its transparency.
void assign_pixel(const Value& image, const Value& key, const Value& v) {
    ImageRecord* img = image.as.img.image;
    // A missing image, a non-integer key, a value that is not a tuple, or a pixel out of range all
    // leave the image unchanged without an error. A 3-part tuple sets transparency to 0.
    if (!img || key.type != TypeId::Integer || v.type != TypeId::Tuple) return;
    int64_t n = key.as.integer;
    if (n < 1 || n > int64_t(img->width) * img->height) return;
    uint8_t* p = img->pixels + (n - 1) * 4;
    p[0] = v.as.tuple[0];
    p[1] = v.as.tuple[1];
    p[2] = v.as.tuple[2];
    p[3] = v.tuple_len >= 4 ? v.as.tuple[3] : 0;
}

void assign(Target& t, const Value& key, const Value& v) {
    const Value& c = t.container;
    switch (c.type) {
        case TypeId::Object: assign_object(c, key, v); break;
        case TypeId::Struct:
            if (const Symbol* name = selector_symbol(key); name && struct_field_set) struct_field_set(c, name, v);
            break;
        case TypeId::Block:
        case TypeId::Paren: assign_values(c, key, v); break;
        case TypeId::String:
        case TypeId::Binary: assign_bytes(c, key, v); break;
        case TypeId::Image: assign_pixel(c, key, v); break;
        default:
            // Without a slot (for example, when the head was not a variable), a scalar container
            // is left unchanged.
            if (t.slot) assign_component(*t.slot, key, v);
            break;
    }
}

}  // namespace

void eval_set_path(Value& out, const Value& path_value, const Value& block, int64_t& position) {
    Value path = path_value;
    Value v;
    // The value is evaluated before the path is looked at, so `position` has already moved past
    // it.
    eval_expr(v, block, position);
    int64_t n = path_length(path);
    // A word/word path into an object skips `find_target` and sets the field directly.
    if (Context* object = pair_path_object(path)) {
        context_set(object, series_values(path.as.ser.series)[1].as.word.name, v);
    } else if (n >= 2) {
        Value key = path_selector(path_segment(path, n - 1));
        Target target = find_target(path, n - 1);
        assign(target, key, v);
    }
    out = v;
}

}  // namespace qv
