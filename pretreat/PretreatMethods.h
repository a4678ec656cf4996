#pragma once

// The sample-partition and pretreatment methods' entries of MethodRegistry:
// launchers in the order of the project tree's menus, parameter panels,
// default-parameter panels, range checks and batch rules. Each runs once.
void registerPartitionMethods();
void registerPretreatMethods();
