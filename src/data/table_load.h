#pragma once
// The outcome of loading a shipped table: its records, or where and why the table is malformed.
#include <string>
#include <utility>
#include <variant>

namespace wk {

// A fault in a shipped table. Line and column count from 1 as an editor shows them; column 0
// means the fault concerns the whole line or table.
struct TableError {
    std::string file;
    int line = 0;
    int column = 0;
    std::string expected;

    // "file:line:column: expected ..." in one line.
    std::string Message() const;
};

template <class T>
class TableLoad final {
public:
    TableLoad(T value) : result_(std::move(value)) {}           // NOLINT: implicit by design
    TableLoad(TableError error) : result_(std::move(error)) {}  // NOLINT: implicit by design

    // True when the table loaded.
    bool Ok() const { return std::holds_alternative<T>(result_); }
    // The records; only valid when Ok().
    const T& Value() const { return std::get<T>(result_); }
    // Moves the records out; only valid when Ok().
    T TakeValue() { return std::move(std::get<T>(result_)); }
    // The fault; only valid when !Ok().
    const TableError& Error() const { return std::get<TableError>(result_); }

private:
    std::variant<T, TableError> result_;
};

}  // namespace wk
