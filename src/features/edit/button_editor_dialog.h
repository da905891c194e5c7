#pragma once

#include "core/fitzgerald.h"
#include "data/db/records.h"

#include <QCoroTask>
#include <QDialog>

#include <memory>
#include <vector>

class QComboBox;
class QLineEdit;
class QToolButton;
class QPushButton;
class QScrollArea;

namespace kalvo {

class AppScope;
class SymbolCache;

// The picture at the top of the button editor: the "abc" placeholder without a picture, a shipped drawing, or a
// photo from disk (the image-not-available icon when the file cannot be read).
class SymbolPreview : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 90;
    static constexpr int kPictureHeight = 80;

    SymbolPreview(SymbolCache& symbols, QWidget* parent = nullptr);
    void setSymbolPath(const QString& path);
    // The tile's colour behind the picture; invalid for none.
    void setTileColor(const QColor& color);
    QColor tileColor() const { return _color; }
    QSize sizeHint() const override { return {kHeight, kHeight}; }

    enum class Shown { Placeholder, Loading, Picture, Missing };
    Shown shown() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSize _pixelBox() const;

    SymbolCache& _symbols;
    QString _path;
    QColor _color;
};

// Edits one button's label, spoken text, colour and picture, whether it is a word or a folder, and for a folder the
// page it opens (one of the board's, or a new one) and that page's name; writes them with "save" and closes. "cancel"
// (or a click beside it) closes without writing. A failed save leaves it open.
class ButtonEditorDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kWidth = 520;

    ButtonEditorDialog(AppScope& scope, BoardButton button, QWidget* parent = nullptr);
    ~ButtonEditorDialog() override;
    QSize sizeHint() const override;

    // Working values.
    QString symbolPath() const { return _symbolPath; }
    QString colorKey() const { return _colorKey; }
    QString kind() const { return _kind; }

    QLineEdit* labelField() const { return _label; }
    QLineEdit* speakField() const { return _speak; }
    QPushButton* chooseSymbolButton() const { return _choose; }
    QPushButton* galleryButton() const { return _gallery; }
    QPushButton* removeSymbolButton() const { return _remove; }
    QPushButton* colorChip(FitzgeraldCategory category) const { return _chips[size_t(category)]; }
    QPushButton* saveButton() const { return _save; }
    QPushButton* cancelButton() const { return _cancel; }
    QPushButton* deleteButton() const { return _delete; }
    QPushButton* moveButton() const { return _move; }
    SymbolPreview* preview() const { return _preview; }
    QPushButton* wordChip() const { return _wordChip; }
    QPushButton* folderChip() const { return _folderChip; }
    // The page a folder opens: "New page" first, then the board's other pages by name (page id as item data, empty
    // for a new page); shown only for a folder.
    QComboBox* pageChoice() const { return _pageChoice; }
    QLineEdit* pageNameField() const { return _pageName; }
    QToolButton* speakButton() const { return _speakButton; }

    // The display name of a colour category.
    QString _colorName(FitzgeraldCategory category) const;
    // Asks for a photo, copies it into the application's photo folder and makes the copy the picture.
    QCoro::Task<void> _pickPhoto();
    QCoro::Task<void> _chooseSymbol();
    QCoro::Task<void> _saveChanges();
    // Asks to confirm (and, for a folder whose page would be left unreachable, whether that page goes too), then
    // deletes the button and closes.
    QCoro::Task<void> _deleteButton();
    // Lets the carer pick another page of the board and moves the button to its first free cell.
    QCoro::Task<void> _moveToPage();
    // Says the spoken-text field (the label when it is blank) with the profile's voice.
    QCoro::Task<void> _speakPreview();

private:
    void _setSymbolPath(const QString& path);
    void _setColorKey(const QString& key);
    void _setKind(const QString& kind);
    QCoro::Task<void> _loadPages();
    void _pageChosen();
    // The folder part of a save, and whether it would leave the folder's current page behind.
    bool _leavesPage() const;
    // Asks whether the pages a change leaves unreachable go too; dropPages receives the answer. Built outside the
    // coroutine (GCC 12 and capturing lambdas).
    QDialog* _leaveConfirmation(const Page& page, std::shared_ptr<bool> dropPages) const;

    AppScope& _scope;
    BoardButton _button;
    QString _symbolPath;
    QString _colorKey;
    QString _kind;
    SymbolCache& _symbols;
    QScrollArea* _scroll;
    QWidget* _body;
    SymbolPreview* _preview;
    QPushButton* _choose;
    QPushButton* _gallery;
    QPushButton* _remove;
    QLineEdit* _label;
    QLineEdit* _speak;
    std::array<QPushButton*, kFitzgeraldCategories.size()> _chips{};
    QPushButton* _cancel;
    QPushButton* _save;
    QPushButton* _delete;
    QPushButton* _move;
    QPushButton* _wordChip;
    QPushButton* _folderChip;
    QWidget* _folderPart;
    QComboBox* _pageChoice;
    QLineEdit* _pageName;
    QToolButton* _speakButton;
    std::vector<Page> _pages; // of the board, as loaded when the dialog opened
    bool _saving = false;
};

} // namespace kalvo
