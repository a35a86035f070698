#include "TLMDListBox.h"

#include "ListBoxModel.h"
#include "TMenuItem.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTreeView>

namespace {
constexpr int kRowHeight = 16;

class FixedRowHeight : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), kRowHeight};
    }

  protected:
    // A piece too wide for its column first gives up its trailing blanks (the
    // row text pads numbers with two); what still does not fit is elided.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const QWidget* w = option->widget;
        const int margin = (w ? w->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, w) : 2) + 1;
        const int room = option->rect.width() - 2 * margin;
        if (QFontMetrics(option->font).horizontalAdvance(option->text) <= room)
            return;
        while (option->text.endsWith(QLatin1Char(' ')))
            option->text.chop(1);
    }
};
} // namespace

// Qt's view with the list box's own mouse and key rules.
class ListBoxView : public QTreeView {
  public:
    // Attached once the list box is fully built; detached as it goes.
    void Attach(TLMDListBox* box) { box_ = box; }

  protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::RightButton) {
            e->accept();
            return;
        }
        QTreeView::mousePressEvent(e);
        if (box_ && e->button() == Qt::LeftButton && indexAt(e->position().toPoint()).isValid())
            box_->RowPressed();
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::RightButton) {
            e->accept();
            if (box_)
                box_->OpenPopup(e->globalPosition().toPoint().x(),
                                e->globalPosition().toPoint().y());
            return;
        }
        QTreeView::mouseReleaseEvent(e);
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        e->accept();
        const QModelIndex at = indexAt(e->position().toPoint());
        if (!box_ || e->button() != Qt::LeftButton || !at.isValid())
            return;
        if (box_->ItemIndex() != at.row()) {
            box_->SetItemIndex(at.row());
            box_->RowPressed();
        }
        box_->RowDoubleClicked();
    }
    void contextMenuEvent(QContextMenuEvent* e) override
    {
        // A mouse right click opens the menu on its release; the menu key here.
        e->accept();
        if (box_ && e->reason() != QContextMenuEvent::Mouse) {
            const QPoint at = viewport()->mapToGlobal(visualRect(currentIndex()).center());
            box_->OpenPopup(at.x(), at.y());
        }
    }
    void keyPressEvent(QKeyEvent* e) override
    {
        const int before = box_ ? box_->ItemIndex() : -1;
        QTreeView::keyPressEvent(e);
        if (box_) {
            const int after = box_->ItemIndex();
            if (after >= 0 && after != before)
                box_->RowPressed();
        }
    }

  private:
    TLMDListBox* box_ = nullptr;
};

TLMDListBox::TLMDListBox(TForm* owner) : TControl(owner, new ListBoxView)
{
    view_ = static_cast<ListBoxView*>(Widget());
    model_ = new ListBoxModel(view_);
    view_->setModel(model_);
    view_->Attach(this);
    view_->setItemDelegate(new FixedRowHeight(view_));
    view_->setRootIsDecorated(false);
    view_->setItemsExpandable(false);
    view_->setUniformRowHeights(true);
    view_->setAllColumnsShowFocus(true);
    view_->setSortingEnabled(false);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A piece wider than its column shows its beginning and an ellipsis.
    view_->setTextElideMode(Qt::ElideRight);
    view_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    view_->setContextMenuPolicy(Qt::DefaultContextMenu);
    QHeaderView* header = view_->header();
    header->setStretchLastSection(false);
    header->setSectionsMovable(false);
    header->setSectionsClickable(false);
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setMinimumSectionSize(1);
    WatchMouseMoves(view_->viewport());
}

TLMDListBox::~TLMDListBox()
{
    view_->Attach(nullptr);
}

void TLMDListBox::AddSection(const std::string& caption, int width, TAlignment alignment)
{
    model_->AddColumn(QString::fromStdString(caption), alignment);
    view_->header()->resizeSection(model_->columnCount() - 1, width);
}

int TLMDListBox::SectionCount() const
{
    return model_->columnCount();
}
int TLMDListBox::SectionWidth(int k) const
{
    return view_->header()->sectionSize(k);
}

void TLMDListBox::Clear()
{
    model_->Clear();
}
void TLMDListBox::Add(const std::string& rowText)
{
    model_->Append(rowText);
}
int TLMDListBox::Count() const
{
    return static_cast<int>(model_->Rows().size());
}
const std::string& TLMDListBox::Item(int i) const
{
    return model_->Rows().at(static_cast<std::size_t>(i));
}

bool TLMDListBox::Selected(int i) const
{
    return i >= 0 && i < model_->rowCount() && view_->selectionModel()->isRowSelected(i, {});
}

int TLMDListBox::ItemIndex() const
{
    const QModelIndexList rows = view_->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.front().row();
}

void TLMDListBox::SetItemIndex(int i)
{
    model_->Flush();
    QItemSelectionModel* selection = view_->selectionModel();
    if (i < 0 || i >= model_->rowCount()) {
        selection->clear();
        return;
    }
    const QModelIndex index = model_->index(i, 0);
    selection->setCurrentIndex(index,
                               QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    view_->scrollTo(index);
}

void TLMDListBox::RowPressed()
{
    Fire(OnClick);
}
void TLMDListBox::RowDoubleClicked()
{
    Fire(OnDblClick);
}

void TLMDListBox::OpenPopup(int screenX, int screenY)
{
    if (PopupMenu)
        PopupMenu->Popup(screenX, screenY);
}
