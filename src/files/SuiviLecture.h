#pragma once

#include <QIODevice>

#include <atomic>
#include <functional>

namespace talvex
{

// A long read watched from another thread: the share of the work done so far, and a request
// to stop, which makes the next read fail so that the reader stops where it is. The reading of
// the file may be one step of the work: it then covers `etendue` from `debut`.
struct SuiviLecture {
    std::function<void(double)> progression; // 0 to 1, called from the reading thread
    // The file read, the face of that front is being made; from the reading thread too.
    std::function<void(int front)> constructionFace;
    std::atomic<bool> annule{false};
    double debut = 0;
    double etendue = 1;

    // `part` of the step under way done.
    void avance(double part) const
    {
        if (progression)
            progression(debut + etendue * part);
    }
};

// A file read through `suivi`: each block read tells its progress.
class FichierSuivi : public QIODevice
{
public:
    FichierSuivi(QIODevice &source, SuiviLecture &suivi);

    bool isSequential() const override { return source_.isSequential(); }
    qint64 size() const override { return source_.size(); }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QIODevice &source_;
    SuiviLecture &suivi_;
    qint64 lus_ = 0;
};

} // namespace talvex
