#pragma once

#include <QEvent>
#include <QObject>

#include <benchmark/benchmark.h>

// Counts the paints of the widget it filters, to show that every event benchmarked was drawn.
class PaintCounter final : public QObject {
public:
    long count = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
    // The paints counted, reported per iteration.
    benchmark::Counter PerIteration() const {
        return benchmark::Counter(double(count), benchmark::Counter::kAvgIterations);
    }
};
