// The records' field walk: a record derives from FieldVisitable<itself> and gives a private
// `template <class Self, class Visitor> static void Visit(Self&, Visitor&)` naming its fields.
#pragma once

namespace game {

template <class Record>
class FieldVisitable {
public:
    // Calls visit(name, field) for every field, in the order the record's Visit names them.
    template <class Visitor>
    void VisitFields(Visitor&& visit) {
        Record::Visit(static_cast<Record&>(*this), visit);
    }
    template <class Visitor>
    void VisitFields(Visitor&& visit) const {
        Record::Visit(static_cast<const Record&>(*this), visit);
    }
};

}  // namespace game
