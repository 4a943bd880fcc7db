#pragma once

// Each group of figures has a file of its own, which ends with
//
//     const bool kIsAdded = AddFigures({{"save_ms", MeasureSave}, {"load_ms", MeasureLoad}});

#include <functional>
#include <initializer_list>
#include <map>
#include <string>

namespace bench {

/// Runs in a process of its own, which has no world yet.
using Measure = std::function<double()>;
using Figures = std::map<std::string, Measure>;

bool AddFigures(std::initializer_list<Figures::value_type> figures);
const Figures& AllFigures();

/// How long `work` takes.
double Milliseconds(const std::function<void()>& work);

/// The middle one of `runs` results.
double Median(int runs, const Measure& measure);
double MedianMilliseconds(int runs, const std::function<void()>& work);

}  // namespace bench
