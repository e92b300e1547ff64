/*
 * Follows accelerator tables from creation or loading, through copying their entries out, to
 * destruction. The tests share one list of three entries and compare what a handle gives back with
 * it. A handle from a create or load call is destroyed by the test that got it, and refused input
 * shows as a null handle or a zero count.
 */
#include <gtest/gtest.h>

#include <vector>

#include <pelorn/platform/AcceleratorTable.h>
#include <pelorn/platform/ResourceModule.h>

namespace {
const std::vector<ACCEL> kEntries{{FVIRTKEY | FCONTROL, 'A', 1}, {FVIRTKEY, 0x70, 2},
                                  {FVIRTKEY | FALT, 'Z', 3}};
}

TEST(AcceleratorTable, CopiesCountWithoutBufferAndAsMuchAsTheBufferHolds) {
  HACCEL table = CreateAcceleratorTableW(kEntries.data(), 3);
  ASSERT_NE(table, nullptr);
  // Without a buffer the call returns the number of entries, which lets a caller size one. With a
  // buffer it returns how many were copied, here 2 of 3.
  EXPECT_EQ(CopyAcceleratorTableW(table, nullptr, 0), 3);
  ACCEL two[2];
  EXPECT_EQ(CopyAcceleratorTableW(table, two, 2), 2);
  EXPECT_EQ(two[1], kEntries[1]);
  EXPECT_EQ(pelorn::AcceleratorEntries(table), kEntries);
  EXPECT_EQ(DestroyAcceleratorTable(table), 1);
}

TEST(AcceleratorTable, RefusesEmptyInputAndDeadHandles) {
  EXPECT_EQ(CreateAcceleratorTableW(nullptr, 3), nullptr);
  EXPECT_EQ(CreateAcceleratorTableW(kEntries.data(), 0), nullptr);
  HACCEL table = pelorn::CreateAcceleratorTable(kEntries);
  ASSERT_EQ(DestroyAcceleratorTable(table), 1);
  EXPECT_EQ(DestroyAcceleratorTable(table), 0);  // destroyed twice: refused, not freed again
  EXPECT_EQ(CopyAcceleratorTableW(table, nullptr, 0), 0);
  EXPECT_EQ(DestroyAcceleratorTable(nullptr), 0);
  EXPECT_TRUE(pelorn::AcceleratorEntries(nullptr).empty());
}

TEST(AcceleratorTable, LoadsResourcesFromTheInstalledModuleBeforeTheDefault) {
  CResourceModule host;
  host.AddAccelerators(9001, {kEntries[0]});
  host.AddAccelerators(9002, {});
  AfxGetDefaultResourceModule().AddAccelerators(9001, kEntries);
  // A null module now means host, while the default module stays reachable by naming it. Both hold
  // 9001 with different entries, so the result shows which one was used.
  AfxSetResourceModule(&host);
  HACCEL fromHost = LoadAcceleratorsW(nullptr, 9001);
  HACCEL fromDefault = LoadAcceleratorsW(&AfxGetDefaultResourceModule(), 9001);
  EXPECT_EQ(pelorn::AcceleratorEntries(fromHost), std::vector<ACCEL>{kEntries[0]});
  EXPECT_EQ(pelorn::AcceleratorEntries(fromDefault), kEntries);
  EXPECT_EQ(LoadAcceleratorsW(nullptr, 9002), nullptr);  // no entries
  EXPECT_EQ(LoadAcceleratorsW(nullptr, 9003), nullptr);  // no such resource
  DestroyAcceleratorTable(fromHost);
  DestroyAcceleratorTable(fromDefault);
  // The installed module is a local, so it must be uninstalled before it goes out of scope.
  AfxSetResourceModule(nullptr);
}
