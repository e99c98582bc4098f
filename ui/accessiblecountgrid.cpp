#include "ui/accessiblecountgrid.h"

#include "ui/countgrid.h"

#include <QAccessibleWidget>
#include <QPointer>

#include <array>

namespace tonalmatic {

namespace {

QAccessibleInterface *tableOf(CountGrid *grid) {
    return grid ? QAccessible::queryAccessibleInterface(grid) : nullptr;
}

QRect onScreen(const QWidget *widget, const QRect &rect) {
    return {widget->mapToGlobal(rect.topLeft()), rect.size()};
}

// A part of the grid a screen reader meets on its own: it has no children and lives as long as
// the grid.
class GridPart : public QAccessibleInterface {
  public:
    explicit GridPart(CountGrid *grid) : m_grid(grid) {}

    bool isValid() const override { return !m_grid.isNull(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override {
        QAccessibleInterface *table = parent();
        return table ? table->window() : nullptr;
    }
    QAccessibleInterface *parent() const override { return tableOf(m_grid); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    void setText(QAccessible::Text, const QString &) override {}

  protected:
    QPointer<CountGrid> m_grid;
};

// The name of a sign at the head of its row, where the grid shows the sign's picture.
class SignHead : public GridPart {
  public:
    SignHead(CountGrid *grid, int row) : GridPart(grid), m_row(row) {}

    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name && m_grid ? m_grid->signName(m_row) : QString();
    }
    QRect rect() const override {
        return m_grid ? onScreen(m_grid, m_grid->signRect(m_row)) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::RowHeader; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = !m_grid || !m_grid->isVisible();
        return state;
    }

  private:
    int m_row;
};

// One day of the count: it says its date, is selected while it is the day shown, and shows its
// day when pressed, as a click on it does.
class DayCell : public GridPart,
                public QAccessibleTableCellInterface,
                public QAccessibleActionInterface {
  public:
    DayCell(CountGrid *grid, int index) : GridPart(grid), m_index(index) {}

    int index() const { return m_index; }
    const CountGrid *grid() const { return m_grid; }

    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name && m_grid ? m_grid->dayName(position()) : QString();
    }
    QRect rect() const override {
        return m_grid ? onScreen(m_grid, m_grid->cellRect(position())) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!m_grid) {
            state.invisible = true;
            return state;
        }
        state.invisible = !m_grid->isVisible();
        state.focusable = true;
        state.selectable = true;
        state.selected = isSelected();
        state.focused = state.selected && m_grid->hasFocus();
        return state;
    }
    void *interface_cast(QAccessible::InterfaceType type) override {
        switch (type) {
        case QAccessible::TableCellInterface:
            return static_cast<QAccessibleTableCellInterface *>(this);
        case QAccessible::ActionInterface:
            return static_cast<QAccessibleActionInterface *>(this);
        default:
            return nullptr;
        }
    }

    bool isSelected() const override { return m_grid && m_grid->shownPosition() == position(); }
    QList<QAccessibleInterface *> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface *> rowHeaderCells() const override;
    int columnIndex() const override { return m_index % CountGrid::Columns; }
    int rowIndex() const override { return m_index / CountGrid::Columns; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return tableOf(m_grid); }

    QStringList actionNames() const override { return {pressAction()}; }
    QString localizedActionDescription(const QString &action) const override {
        if (action == pressAction())
            return CountGrid::tr("Shows this day");
        return QAccessibleActionInterface::localizedActionDescription(action);
    }
    void doAction(const QString &action) override {
        if (action == pressAction() && m_grid)
            m_grid->requestPosition(position());
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

  private:
    int position() const { return positionOfChildIndex(m_index); }

    int m_index;
};

// The grid as a table. Its cells and row heads are made when first asked for and kept, each
// registered once, so that a screen reader meets the same object (and D-Bus path) for a day
// however often it asks; they go with the grid.
class AccessibleCountGrid : public QAccessibleWidget, public QAccessibleTableInterface {
  public:
    explicit AccessibleCountGrid(CountGrid *grid) : QAccessibleWidget(grid, QAccessible::Table) {}

    ~AccessibleCountGrid() override {
        for (QAccessible::Id id : m_cells)
            if (id)
                QAccessible::deleteAccessibleInterface(id);
        for (QAccessible::Id id : m_heads)
            if (id)
                QAccessible::deleteAccessibleInterface(id);
    }

    void *interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    int childCount() const override { return CountGrid::Positions; }
    QAccessibleInterface *child(int index) const override {
        return index >= 0 && index < CountGrid::Positions ? cell(index) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override {
        const auto *day = dynamic_cast<const DayCell *>(child);
        return day && day->grid() == grid() ? day->index() : -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override {
        const int position = grid()->positionAt(grid()->mapFromGlobal(QPoint(x, y)));
        return position ? cell(childIndexOfPosition(position)) : nullptr;
    }
    QAccessibleInterface *focusChild() const override {
        return grid()->hasFocus() ? cell(childIndexOfPosition(grid()->shownPosition())) : nullptr;
    }

    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override {
        if (row < 0 || row >= CountGrid::Rows || column < 0 || column >= CountGrid::Columns)
            return nullptr;
        return cell(row * CountGrid::Columns + column);
    }
    int selectedCellCount() const override { return 1; }
    QList<QAccessibleInterface *> selectedCells() const override {
        return {cell(childIndexOfPosition(grid()->shownPosition()))};
    }
    // The columns are twenty days each and no more; the grid heads them with nothing.
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int row) const override { return grid()->signName(row); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return CountGrid::Columns; }
    int rowCount() const override { return CountGrid::Rows; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    // One day is shown at a time; a whole row or column cannot be.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent *) override {}

    QAccessibleInterface *signHead(int row) const {
        return kept(m_heads[row], [&] { return new SignHead(grid(), row); });
    }

  private:
    CountGrid *grid() const { return static_cast<CountGrid *>(widget()); }

    QAccessibleInterface *cell(int index) const {
        return kept(m_cells[index], [&] { return new DayCell(grid(), index); });
    }

    template <typename Make> static QAccessibleInterface *kept(QAccessible::Id &id, Make make) {
        if (!id)
            id = QAccessible::registerAccessibleInterface(make());
        return QAccessible::accessibleInterface(id);
    }

    mutable std::array<QAccessible::Id, CountGrid::Positions> m_cells{};
    mutable std::array<QAccessible::Id, CountGrid::Rows> m_heads{};
};

QList<QAccessibleInterface *> DayCell::rowHeaderCells() const {
    if (auto *grid = dynamic_cast<AccessibleCountGrid *>(table()))
        return {grid->signHead(rowIndex())};
    return {};
}

QAccessibleInterface *makeAccessibleCountGrid(const QString &className, QObject *object) {
    if (className == QLatin1String(CountGrid::staticMetaObject.className()) && object &&
        object->isWidgetType())
        return new AccessibleCountGrid(static_cast<CountGrid *>(object));
    return nullptr;
}

} // namespace

void installAccessibleCountGrid() {
    static const bool installed = [] {
        QAccessible::installFactory(makeAccessibleCountGrid);
        return true;
    }();
    Q_UNUSED(installed);
}

int childIndexOfPosition(int position) {
    const int row = (position - 1) % CountGrid::Rows;
    const int column = (position - 1) / CountGrid::Rows;
    return row * CountGrid::Columns + column;
}

int positionOfChildIndex(int index) {
    const int row = index / CountGrid::Columns;
    const int column = index % CountGrid::Columns;
    return column * CountGrid::Rows + row + 1;
}

} // namespace tonalmatic
