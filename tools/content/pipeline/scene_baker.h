#pragma once

namespace content {

class Builder;
class Output;
class Report;

/// Runs the scene bakes on every tree in `output` that has a component with one.
void BakeScenes(Builder& builder, Output& output, Report& report);

}  // namespace content
