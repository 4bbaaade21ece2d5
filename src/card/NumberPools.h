#pragma once
// The five number pools of card generation (B, I, N, G, O): the numbers of
// each column that the last generation did not draw, in ascending order.
// Written to and restored from the recovery files; host detection looks
// speaker names up in the B pool.

#include <QObject>
#include <QStringList>

#include <array>

class NumberPools : public QObject {
    Q_OBJECT
public:
    using Pools = std::array<QStringList, 5>;

    explicit NumberPools(QObject* parent = nullptr) : QObject(parent) {}

    const QStringList& pool(int column) const { return pools_[column]; }
    const Pools& all() const { return pools_; }
    void setAll(const Pools& pools) {
        if (pools_ == pools) return;
        pools_ = pools;
        emit changed();
    }
    void clear() { setAll({}); }

signals:
    void changed();

private:
    Pools pools_;
};
