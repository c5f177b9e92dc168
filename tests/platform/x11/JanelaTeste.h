#pragma once
#include <QKeyEvent>
#include <QWidget>

// A window of the test standing for the platform's: it keeps the keys it receives.
class JanelaTeste : public QWidget {
public:
    explicit JanelaTeste(const QString& titulo)
    {
        setWindowTitle(titulo);
        setFocusPolicy(Qt::StrongFocus);
        resize(320, 200);
    }
    QString recebido;

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        recebido += e->key() == Qt::Key_Return ? QStringLiteral("<Return>") : e->text();
    }
};
