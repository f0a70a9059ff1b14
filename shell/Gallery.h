#pragma once

#include "elements/CClassIcon.h"

#include <QWidget>
#include <memory>
#include <vector>

// A window showing one icon of every kind, painted through the diagram surface. It stands in
// for the editor until the document windows exist.
class CGallery : public QWidget {
public:
    explicit CGallery(QWidget* pParent = nullptr);
    ~CGallery() override;

    // Paints the whole gallery onto an image of the widget's size.
    QImage Render() const;

protected:
    void paintEvent(QPaintEvent* pEvent) override;

private:
    std::vector<std::unique_ptr<CClassIcon>> m_icons;
};
