// The text part of a date field: a line edit that frames itself in an error colour while its
// text is refused, and asks for the popup on Alt+Down and F4.
#pragma once

#include <QLineEdit>

namespace calpanel {

class DateField : public QLineEdit {
  Q_OBJECT

 public:
  explicit DateField(QWidget* parent);
  // Framed, with the reason in the tooltip and the accessible description; an empty reason
  // takes the frame away and gives the description back.
  void setRefusal(const QString& reason);
  // The accessible description while no text is refused.
  void setDescription(const QString& description);
  QString refusal() const { return m_refusal; }
  // Red, dark on a light field and light on a dark one.
  QColor errorColor() const;

 signals:
  void popupAsked();
  // The focus came in; sent before screen readers are told of it.
  void entered();
  // The focus went elsewhere.
  void left();

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void showDescription();
  QString m_refusal;
  QString m_description;
};

}  // namespace calpanel
