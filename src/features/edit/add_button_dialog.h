#pragma once

#include <QCoroTask>
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kalvo {

class AppScope;

// Asks what to add to an empty cell: a word ("card") or a folder, and its label. "create" accepts, "cancel"
// rejects; Enter in the field closes nothing.
class AddButtonDialog : public QDialog {
    Q_OBJECT
public:
    enum class Type { Word, Folder };

    AddButtonDialog(AppScope& scope, QWidget* parent = nullptr);

    Type type() const { return _type; }
    void setType(Type type);
    // The label without surrounding white space.
    QString label() const;

    QLineEdit* field() const { return _field; }
    QLabel* fieldLabel() const { return _fieldLabel; }
    QPushButton* wordChip() const { return _word; }
    QPushButton* folderChip() const { return _folder; }
    QPushButton* createButton() const { return _create; }
    QPushButton* cancelButton() const { return _cancel; }

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void _styleChips();

    AppScope& _scope;
    Type _type = Type::Word;
    QPushButton* _word;
    QPushButton* _folder;
    QLineEdit* _field;
    QLabel* _fieldLabel = nullptr;
    QPushButton* _cancel;
    QPushButton* _create;
};

} // namespace kalvo
