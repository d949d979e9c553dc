// Turning the elements of a layout into blocks of marks.
#pragma once

#include "platform/printing/block.h"
#include "platform/printing/evaluator.h"

namespace qv::banded {

/// What an element gets from whatever encloses it.
struct Room {
    double width = 0;
    Lettering lettering;
};

/// An element whose condition holds, or one of its repeats.
struct Instance {
    const Element* element;
    Scope scope;
};

/// Between a rule or a box and the text within it.
constexpr double sidePadding = mm(1.5);
constexpr double linePadding = mm(1);
/// Between a box or a table and its neighbours.
constexpr double blockGap = mm(3);

/// Set widths are kept if there is room, and the others share what is left.
std::vector<double> widthsOf(const std::vector<Instance>& instances, double width);

class Composer {
public:
    explicit Composer(Evaluator& evaluator) : evaluator_(evaluator) {}

    Evaluator& evaluator() { return evaluator_; }
    std::vector<Instance> instancesOf(std::span<const Element> elements, const Scope& scope);
    /// With its condition, its repeats and its frame.
    Block compose(const Element& element, const Scope& scope, const Room& room);
    Block compose(const Instance& instance, const Room& room);

private:
    /// The inside of the element's frame; nothing at all when it is optional and unfilled.
    std::optional<Block> inside(const Instance& instance, Room room);
    Block content(const Element& element, const Scope& scope, const Room& room);
    Block framed(Block inside, const Element& element, const QSizeF& size);
    Block text(const Element& element, const Scope& scope, const Room& room);
    Block image(const Element& element, const Scope& scope, const Room& room);
    Block stack(const Element& element, const Scope& scope, const Room& room);
    Block row(const Element& element, const Scope& scope, const Room& room);
    Block fields(const Element& element, const Scope& scope, const Room& room);
    Block table(const Element& element, const Scope& scope, const Room& room);

    Evaluator& evaluator_;
    QHash<Picture, std::shared_ptr<const QImage>> images_;
};

} // namespace qv::banded
