// The first accessible object of a role below an interface, searched breadth first.
#pragma once

#include <QAccessibleInterface>
#include <cstddef>
#include <vector>

inline QAccessibleInterface* FindRole(QAccessibleInterface* root, QAccessible::Role role) {
  std::vector<QAccessibleInterface*> queue{root};
  for (std::size_t i = 0; i < queue.size(); ++i) {
    if (queue[i]->role() == role) return queue[i];
    for (int c = 0; c < queue[i]->childCount(); ++c)
      if (QAccessibleInterface* child = queue[i]->child(c)) queue.push_back(child);
  }
  return nullptr;
}
