// A widget as the accessibility tree sees it whose children are a list it
// makes itself rather than its QObject children: a drawing's bands, or a page
// with its drawings' bands in the drawings' places.
#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <algorithm>
#include <vector>

namespace chromohm {

class ListedAccessible : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    int childCount() const override { return int(listed().size()); }
    QAccessibleInterface* child(int index) const override {
        const auto children = listed();
        if (index < 0 || index >= int(children.size()))
            return nullptr;
        return QAccessible::queryAccessibleInterface(children[std::size_t(index)]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child)
            return -1;
        const auto children = listed();
        const auto it = std::find(children.begin(), children.end(), child->object());
        return it == children.end() ? -1 : int(it - children.begin());
    }

protected:
    // The children, in the order the tree reads them.
    virtual std::vector<QObject*> listed() const = 0;
};

} // namespace chromohm
