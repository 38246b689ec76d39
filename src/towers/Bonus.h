#pragma once

// What a support stone or a shop upgrade improves.
enum class Bonus { reload, damage, range, count };
