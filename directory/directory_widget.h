#pragma once
// DirectoryWidget: the directory control as a Qt widget for a host that embeds it. It makes
// the control through the component registry (DIRECTORY.DirectoryCtrl.1), shows it filling the
// widget, offers its six properties and two methods, and turns its FilePathChanged event into
// the signal filePathChanged.

#include <QString>
#include <QWidget>
#include <memory>

#include "directory/directory_api.h"

namespace directory {

class DIRECTORY_API DirectoryWidget : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString FileExt READ fileExt WRITE setFileExt)
    Q_PROPERTY(QString FilePath READ filePath WRITE setFilePath NOTIFY filePathChanged)
    Q_PROPERTY(int ListStyle READ listStyle WRITE setListStyle)
    Q_PROPERTY(bool ShowFileList READ showFileList WRITE setShowFileList)
    Q_PROPERTY(bool ShowSysAndHideFile READ showSysAndHideFile WRITE setShowSysAndHideFile)
    Q_PROPERTY(double WidthFact READ widthFact WRITE setWidthFact)

public:
    explicit DirectoryWidget(QWidget* parent = nullptr);
    ~DirectoryWidget() override;

    // False when the control could not be made (its classes are held by another module).
    bool isValid() const;

    QString fileExt() const;
    void setFileExt(const QString& value);
    QString filePath() const;
    void setFilePath(const QString& value);
    int listStyle() const;
    void setListStyle(int value);
    bool showFileList() const;
    void setShowFileList(bool value);
    bool showSysAndHideFile() const;
    void setShowSysAndHideFile(bool value);
    double widthFact() const;
    void setWidthFact(double value);

    // The control's methods: the number of selected files, then each one's name.
    Q_INVOKABLE int GetCount();
    Q_INVOKABLE QString GetFileName(int index) const;

signals:
    void filePathChanged(const QString& path);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace directory
