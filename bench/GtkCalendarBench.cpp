// GTK 4's GtkCalendar as a contender, at the panel's size: a full repaint (the widget marked for
// drawing, its snapshot rendered to a texture by the cairo renderer, GTK's software one), the
// calendar made, painted once and destroyed, and memory per calendar on one shown window. It
// needs a display: run it under tests/common/xvfb-run.sh.
#include <benchmark/benchmark.h>
#include <gtk/gtk.h>
#include <malloc.h>

#include <cstdlib>

#include "HeapBytes.h"

namespace {

constexpr int Width = 250, Height = 177, Columns = 4, Rows = 4;

GtkWidget* Window = nullptr;  // the shown window the calendars stand on
GtkWidget* Fixed = nullptr;   // its child, which places them

// Lets pending events happen, and waits until the widget is on the screen.
void Settle(GtkWidget* shown = nullptr) {
  while (g_main_context_iteration(nullptr, FALSE)) {
  }
  for (int i = 0; shown && !gtk_widget_get_mapped(shown) && i < 1000; ++i)
    g_main_context_iteration(nullptr, TRUE);
}

GtkWidget* MakeCalendar(int x, int y) {
  GtkWidget* calendar = gtk_calendar_new();
  GDateTime* date = g_date_time_new_local(2024, 3, 10, 0, 0, 0);
  gtk_calendar_select_day(GTK_CALENDAR(calendar), date);
  g_date_time_unref(date);
  gtk_widget_set_size_request(calendar, Width, Height);
  gtk_fixed_put(GTK_FIXED(Fixed), calendar, x, y);
  return calendar;
}

// Lays the calendar out at its place and renders it to a texture.
void Paint(GtkWidget* calendar) {
  int minimum = 0, natural = 0;
  gtk_widget_measure(calendar, GTK_ORIENTATION_HORIZONTAL, -1, &minimum, &natural, nullptr,
                     nullptr);
  gtk_widget_measure(calendar, GTK_ORIENTATION_VERTICAL, Width, &minimum, &natural, nullptr,
                     nullptr);
  const GtkAllocation box{0, 0, Width, Height};
  gtk_widget_size_allocate(calendar, &box, -1);
  gtk_widget_queue_draw(calendar);
  GtkSnapshot* snapshot = gtk_snapshot_new();
  gtk_widget_snapshot_child(Fixed, calendar, snapshot);
  GskRenderNode* node = gtk_snapshot_free_to_node(snapshot);
  if (node) {
    const graphene_rect_t area = GRAPHENE_RECT_INIT(0, 0, Width, Height);
    GdkTexture* texture =
        gsk_renderer_render_texture(gtk_native_get_renderer(GTK_NATIVE(Window)), node, &area);
    g_object_unref(texture);
    gsk_render_node_unref(node);
  }
}

void BM_GtkCalendarRender(benchmark::State& state) {
  GtkWidget* calendar = MakeCalendar(0, 0);
  Settle(calendar);
  Paint(calendar);
  for (auto _ : state) Paint(calendar);
  gtk_fixed_remove(GTK_FIXED(Fixed), calendar);
}
BENCHMARK(BM_GtkCalendarRender);

void BM_GtkCalendarCreateRenderDestroy(benchmark::State& state) {
  for (auto _ : state) {
    GtkWidget* calendar = MakeCalendar(0, 0);
    Paint(calendar);
    gtk_fixed_remove(GTK_FIXED(Fixed), calendar);
  }
}
BENCHMARK(BM_GtkCalendarCreateRenderDestroy);

// Heap per calendar: n calendars made, laid out and painted once, in a 4 x 4 grid one over
// the other.
void BM_GtkMemoryPerCalendar(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  double perCalendar = 0;
  for (auto _ : state) {
    GtkWidget* calendars[1000];
    malloc_trim(0);
    const double before = HeapBytes();
    for (int i = 0; i < n; ++i)
      calendars[i] = MakeCalendar(i % Columns * Width, i / Columns % Rows * Height);
    Settle();
    for (int i = 0; i < n; ++i) Paint(calendars[i]);
    perCalendar = (HeapBytes() - before) / n;
    for (int i = 0; i < n; ++i) gtk_fixed_remove(GTK_FIXED(Fixed), calendars[i]);
    Settle();
  }
  state.counters["heap_kB"] = perCalendar / 1024;
}
BENCHMARK(BM_GtkMemoryPerCalendar)
    ->Arg(100)
    ->Arg(1000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("GSK_RENDERER", "cairo", 0);
  gtk_init();
  Window = gtk_window_new();
  Fixed = gtk_fixed_new();
  gtk_window_set_child(GTK_WINDOW(Window), Fixed);
  gtk_window_set_default_size(GTK_WINDOW(Window), Columns * Width, Rows * Height);
  gtk_window_present(GTK_WINDOW(Window));
  Settle(Window);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  gtk_window_destroy(GTK_WINDOW(Window));
  return 0;
}
