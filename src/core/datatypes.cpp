/*
 * Binds each datatype word of the table in a given context to its datatype value, then binds
 * `datatypes` to a block of one datatype value per id, in id order. Pseudo-types reuse real ids,
 * so several words give equal values: `series!`, `hash!` and `block!` all give Block.
 */
#include "core/datatypes.h"

#include "core/context.h"
#include "core/series.h"
#include "core/symbol.h"

namespace qv {

using enum TypeId;

const DatatypeWord datatype_words[] = {
    {"none!", None}, {"logic!", Logic}, {"integer!", Integer}, {"decimal!", Decimal},
    {"char!", Char}, {"tuple!", Tuple}, {"pair!", Pair}, {"string!", String},
    {"binary!", Binary}, {"block!", Block}, {"paren!", Paren}, {"word!", Word},
    {"set-word!", SetWord}, {"get-word!", GetWord}, {"lit-word!", LitWord},
    {"refinement!", Refinement}, {"path!", Path}, {"file!", File}, {"issue!", Issue},
    {"object!", Object}, {"function!", Function}, {"native!", Native}, {"datatype!", Datatype},
    {"error!", Error}, {"time!", Time}, {"date!", Date}, {"money!", Money}, {"image!", Image},
    {"series!", Block}, {"number!", Integer}, {"any-type!", None}, {"bitset!", Bitset},
    {"event!", None}, {"port!", None}, {"struct!", Struct}, {"library!", Library},
    {"url!", Url}, {"tag!", Tag}, {"any-string!", String}, {"hash!", Block}, {"list!", Block},
    {"map!", Block}, {"symbol!", Word}, {"typeset!", Block}, {"lit-path!", LitPath},
    {"set-path!", SetPath}, {"get-path!", GetPath}, {"action!", Native}, {"routine!", Routine},
    {"vector!", Vector}, {"end!", None}, {"unset!", Unset}, {"op!", Op}, {"any-block!", Block},
    {"any-function!", Function}, {"email!", Email}, {"date!", Date},
};
// Derived from the array's size, so rows added to the table are counted with no further change.
const int datatype_word_count = int(sizeof datatype_words / sizeof datatype_words[0]);

void define_datatype_words(Context* ctx) {
    Value v;
    // context_set overwrites the newest entry of a name, so a second call on the same context
    // replaces values rather than appending more.
    for (const DatatypeWord& w : datatype_words) context_set(ctx, w.name, set_datatype(v, w.id));
    // Made with room for every id, so the appends below never move its buffer.
    Series* all = series_new(SeriesKind::Values, type_id_count);
    for (int id = 0; id < type_id_count; id++) series_append_value(all, set_datatype(v, TypeId(id)));
    context_set(ctx, "datatypes", set_series(v, Block, all, 0));
}

}  // namespace qv
