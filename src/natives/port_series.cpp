/*
 * Holds the two hooks other layers install; until one is set, its query answers false. A port call
 * is handed on only when there is at least one argument and the first is an object.
 */
#include "natives/port_series.h"

namespace qv {

namespace {

PortSeriesHandler port_handler = nullptr;
StructPartReader struct_reader = nullptr;

}  // namespace

void set_port_series_handler(PortSeriesHandler handler) { port_handler = handler; }

bool port_series_call(Value& out, const char* native, const Value* args, int count) {
    return port_handler && count > 0 && args[0].type == TypeId::Object && port_handler(out, native, args, count);
}

void set_struct_part_reader(StructPartReader reader) { struct_reader = reader; }

bool struct_part(Value& out, const Value& record, int n) { return struct_reader && struct_reader(out, record, n); }

}  // namespace qv
